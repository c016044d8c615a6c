#pragma once

// What nearly every behaviour needs. Widgets, animation, the world and devices are included one by one.

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Promise.h"
#include "engine/flow/Waits.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneList.h"
#include "engine/scene/Scenes.h"
