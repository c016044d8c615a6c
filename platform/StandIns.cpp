#include "platform/StandIns.h"

#include "platform/Sdk.h"

namespace Platform {

void InstallStandIns() {}

} // namespace Platform
