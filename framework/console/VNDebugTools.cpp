/*
 * Creates the debug canvas at most once while it lives, and keeps it across scene loads.
 */
#include "framework/console/VNDebugTools.h"

#include "engine/core/RunState.h"
#include "engine/device/Resources.h"

namespace VNCore {

void VNDebugTools::InstantiateVNCanvas(VNInstanceManager& instanceManager)
{
    // RunState is looked up by type, so a local type gives this canvas its own entry.
    struct Created {
        SceneObject canvas;
    };
    SceneObject& canvas = RunState<Created>().canvas;
    if (canvas)
        return;

    canvas = instanceManager.Instantiate(Resources::LoadTemplate("VNDebugCanvas"));
    instanceManager.DontDestroyOnLoad(canvas);
}

} // namespace VNCore
