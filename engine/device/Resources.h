#pragma once

#include "engine/core/Json.h"
#include "engine/objects/SceneObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files of the assets/ folders, by their path below assets/ and without extension.
/// Paths are looked up in a table and never joined, so one that comes from a server cannot leave its folder.
namespace Engine::Resources {

bool Exists(std::string_view path);
/// The paths of all resources in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);

/// The address that QML loads the resource from; empty when there is none.
QUrl Url(std::string_view path);
std::optional<std::string> LoadBytes(std::string_view path);
std::optional<Json> LoadJson(std::string_view path);
/// Null when there is no such QML resource.
Template* LoadTemplate(std::string_view path);
/// The file of that name in a scenes/ folder, or null.
Template* LoadScene(std::string_view name);
/// Starts compiling that scene on the QML loader's thread, so that its first load waits less or not at all.
/// An unknown name does nothing here; its load fails as ever.
void PrepareScene(std::string_view name);

} // namespace Engine::Resources
