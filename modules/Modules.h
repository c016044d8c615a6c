#pragma once

#include "framework/app/VNArguments.h"

namespace VNCore {

/// The library's full set of modules, for VNArguments::Modules.
std::shared_ptr<IAppModules> LibraryModules();

} // namespace VNCore
