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

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file)
{
    const QString name = QString::fromStdString(std::filesystem::absolute(file));
    // Qt caches pictures and QML by address, so no root is ever used again.
    const QString root = QString::fromStdString("/bundles/" + Random::Guid());
    if (!QResource::registerResource(name, root))
        return nullptr;

    const std::shared_ptr<Bundle> bundle(new Bundle(name, root));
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

Bundle::Bundle(QString bundleFile, QString mountPoint)
    : file(std::move(bundleFile)), root(std::move(mountPoint)), index(':' + root)
{
}

Bundle::~Bundle()
{
    QResource::unregisterResource(file, root);
}

std::optional<std::string> Bundle::LoadBytes(std::string_view path) const
{
    const auto found = index.assets.find(path);
    if (found == index.assets.end())
        return std::nullopt;

    QFile asset(found->second);
    return asset.open(QFile::ReadOnly) ? std::optional(asset.readAll().toStdString()) : std::nullopt;
}

} // namespace Engine
