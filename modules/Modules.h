#pragma once

#include "framework/app/VNArguments.h"

namespace Kestrel {

/// The library's full set of modules, for VNArguments::Modules.
std::shared_ptr<IAppModules> LibraryModules();

} // namespace Kestrel
