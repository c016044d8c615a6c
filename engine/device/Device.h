#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>

namespace Engine {

enum class DevicePlatform { Android, IPhone, Linux };

/// What the app knows of the phone that it stands in for. The settings under "device" change the answers.
namespace Device {

DevicePlatform ReportedPlatform();
/// The language by its English name, such as "Portuguese".
std::string SystemLanguage();
/// Stays the same for one data folder.
std::string Id();
std::string Model();
std::string OperatingSystem();
bool HasNetwork();

/// Where the app keeps everything that it stores.
std::filesystem::path DataFolder();

/// Hands an address to the system's browser, store or mail program.
void OpenUrl(const std::string& url);
/// While this has handlers, they get the addresses in place of the system.
Event<const std::string&>& UrlOpened();

} // namespace Device
} // namespace Engine
