#include "app/Launch.h"

#include "game/core/Zarvex.h"
#include "platform/StandIns.h"

namespace Zarvex {

void Launch()
{
    Platform::InstallStandIns();
    Scenes::Load(0);
}

} // namespace Zarvex
