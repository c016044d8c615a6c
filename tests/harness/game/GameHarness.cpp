#include "tests/harness/game/GameHarness.h"

#include "app/Launch.h"

void GameHarness::Start()
{
    ServerHarness::Start();
    Zarvex::Launch();
}
