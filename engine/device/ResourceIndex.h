#pragma once

#include <QString>

#include <map>
#include <string>

namespace Engine {

/// The assets and scenes below one root of Qt's resource system, by their paths without extension.
struct ResourceIndex {
    using Folder = std::map<std::string, QString, std::less<>>;

    explicit ResourceIndex(const QString& root);

    Folder assets;
    Folder scenes;
};

} // namespace Engine
