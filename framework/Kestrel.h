#pragma once

#include "engine/Engine.h"

/// The library that any of our games stands on: the framework, its modules and the ad mediation.
namespace Kestrel {
using namespace Engine;
}
