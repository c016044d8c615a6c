#pragma once

#include "engine/core/JsonFields.h"

namespace Zarvex {

namespace JsonFields = Engine::JsonFields;

} // namespace Zarvex
