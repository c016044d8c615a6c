#pragma once

#include <string>

/// What the library knows of this installation.
namespace VNCore::Install {

inline constexpr auto CreationDateKey = "vn_creation_date";

/// Whether this is the first run. The first call notes that there has been one.
bool IsInstall();
/// The local day of the first start as "yyyyMMdd"; today is stored when no day is.
std::string CreationDate();

} // namespace VNCore::Install
