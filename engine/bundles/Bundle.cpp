/*
 * Mounts a resource file held in memory under a root of its own, so that Qt can read its content
 * by path. Open registers the bytes, indexes them and lists the bundle, newest first, in the state
 * of the run. That list holds weak pointers, so it keeps no bundle alive, and the destructor
 * unmounts the bytes.
 */
#include "engine/bundles/Bundle.h"

#include "engine/core/Random.h"
#include "engine/core/RunState.h"

#include <QFile>
#include <QResource>

namespace Engine {

namespace {

struct OpenBundles {
    std::vector<std::weak_ptr<Bundle>> newestFirst;
};

} // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string bytes)
{
    // Qt caches pictures and QML by address, so no root is ever used again.
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(bytes), QString::fromStdString("/bundles/" + Random::Guid())));
    // Qt reads the bytes where they are, and checks their header.
    bundle->isRegistered =
        QResource::registerResource(reinterpret_cast<const uchar*>(bundle->bytes.data()), bundle->root);
    // isRegistered is still false here, so the destructor does not unregister what was refused.
    if (!bundle->isRegistered)
        return nullptr;
    // The leading colon is how Qt paths name a resource; the root must be mounted before it can be
    // indexed.
    bundle->index.emplace(':' + bundle->root);

    auto& open = RunState<OpenBundles>().newestFirst;
    std::erase_if(open, std::mem_fn(&std::weak_ptr<Bundle>::expired));
    open.insert(open.begin(), bundle);
    return bundle;
}

std::vector<std::shared_ptr<Bundle>> Bundle::Loaded()
{
    std::vector<std::shared_ptr<Bundle>> loaded;
    for (const auto& entry : RunState<OpenBundles>().newestFirst) {
        if (auto bundle = entry.lock())
            loaded.push_back(std::move(bundle));
    }
    return loaded;
}

Bundle::Bundle(std::string bundleBytes, QString mountPoint) : bytes(std::move(bundleBytes)), root(std::move(mountPoint))
{
}

Bundle::~Bundle()
{
    // Qt finds the registration by the same pointer and root, and bytes is freed only after this
    // body has run.
    if (isRegistered)
        QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes.data()), root);
}

std::optional<std::string> Bundle::LoadBytes(std::string_view path) const
{
    const auto found = index->assets.find(path);
    if (found == index->assets.end())
        return std::nullopt;

    QFile asset(found->second);
    return asset.open(QFile::ReadOnly) ? std::optional(asset.readAll().toStdString()) : std::nullopt;
}

} // namespace Engine
