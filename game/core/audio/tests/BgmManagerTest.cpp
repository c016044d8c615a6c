/*
 * Checks that BgmManager swaps one loop for another instead of layering them.
 */
#include "game/core/audio/BgmManager.h"

#include "game/core/tests/CoreTest.h"
#include "modules/VNApp.h"
#include "modules/audio/IAudioManager.h"

namespace Zarvex {
namespace {

using Music = CoreTest;

TEST_F(Music, OneLoopPlaysAtATime)
{
    // The started game already plays the menu loop, so the next call asks for a loop that is
    // sounding.
    EXPECT_TRUE(VNApp::Audio()->IsSoundPlaying(BgmManager::MenuMusic));
    Service<BgmManager>()->PlayBgm(BgmManager::MenuMusic);
    Service<BgmManager>()->PlayBgm(BgmManager::GameplayMusic);

    EXPECT_FALSE(VNApp::Audio()->IsSoundPlaying(BgmManager::MenuMusic));
    EXPECT_TRUE(VNApp::Audio()->IsSoundPlaying(BgmManager::GameplayMusic));
}

} // namespace
} // namespace Zarvex
