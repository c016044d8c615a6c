#pragma once

#include "engine/animation/Animator.h"
#include "game/core/Zarvex.h"
#include "game/core/player/ItemData.h"

namespace Zarvex {

/// The trigger that shows a quality's stars: "Old", "Worn" or "New".
std::string QualityTrigger(ItemQualityState state);

/// Sets a trigger once the animator is there to take it, unless it is destroyed first.
Task<> TriggerWhenEnabled(QPointer<Animator> animator, std::string trigger);

} // namespace Zarvex
