#pragma once

#include "framework/instances/VNInstanceManager.h"

namespace VNCore::VNDebugTools {

/// Creates the debug console from the resource "VNDebugCanvas", unless it exists.
void InstantiateVNCanvas(VNInstanceManager& instanceManager);

} // namespace VNCore::VNDebugTools
