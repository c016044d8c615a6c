#pragma once

#include "engine/device/ResourceIndex.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Content that is not compiled in: a binary resource file (`rcc --binary`) with assets/ and scenes/ folders.
/// While it is held, Resources and Scenes find what it contains, after the app's own.
class Bundle {
public:
    /// Null when the file is not a bundle. Bundles::LoadFromFile also verifies it.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
    /// The newest first.
    static std::vector<std::shared_ptr<Bundle>> Loaded();

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    const ResourceIndex& Index() const { return index; }
    /// An asset of this very bundle, whatever else has the same path.
    std::optional<std::string> LoadBytes(std::string_view path) const;

private:
    Bundle(QString bundleFile, QString mountPoint);

    QString file;
    QString root;
    ResourceIndex index;
};

} // namespace Engine
