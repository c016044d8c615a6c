#pragma once

#include "engine/device/ResourceIndex.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Content that is not compiled in: a binary resource file (`rcc --binary`) with assets/ and scenes/ folders.
/// While it is held, Resources and Scenes find what it contains, after the app's own.
class Bundle {
public:
    /// Null when the bytes are not a bundle. They are held for as long as the bundle is, so that what is used is what
    /// was verified (Bundles::LoadFromFile), whatever then happens to the file.
    static std::shared_ptr<Bundle> Open(std::string bytes);
    /// The newest first.
    static std::vector<std::shared_ptr<Bundle>> Loaded();

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    const ResourceIndex& Index() const { return *index; }
    /// An asset of this very bundle, whatever else has the same path.
    std::optional<std::string> LoadBytes(std::string_view path) const;

private:
    Bundle(std::string bundleBytes, QString mountPoint);

    std::string bytes;
    QString root;
    bool isRegistered = false;
    /// Once the bytes are registered.
    std::optional<ResourceIndex> index;
};

} // namespace Engine
