#pragma once

#include "framework/Kestrel.h"
#include "framework/signals/GameServices.h"
#include "framework/signals/SignalDispatcher.h"

/// The game itself.
namespace Zarvex {
using namespace Kestrel;
}
