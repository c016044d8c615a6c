#pragma once

#include "framework/Kestrel.h"

/// The check of the outside services' dependencies, which start-up waits for.
namespace Kestrel::VNFirebase {

/// A failure is logged, and nothing tries again.
Task<> CheckFirebaseDependencies();
bool FirebaseDependenciesResolved();

} // namespace Kestrel::VNFirebase
