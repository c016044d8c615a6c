/*
 * Hands out one set of module slots for the run.
 */
#include "modules/VNApp.h"

#include "engine/core/RunState.h"

namespace VNCore {

VNModules& VNApp::Modules()
{
    return Engine::RunState<VNModules>();
}

} // namespace VNCore
