#pragma once

#include "framework/VNCore.h"

/// The check of the outside services' dependencies, which start-up waits for.
namespace VNCore::VNFirebase {

/// A failure is logged, and nothing tries again.
Task<> CheckFirebaseDependencies();
bool FirebaseDependenciesResolved();

} // namespace VNCore::VNFirebase
