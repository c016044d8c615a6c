/*
 * Hands the library its modules, the game's hooks and the splash screen in a single call.
 */
#include "game/shell/startup/VNInitialization.h"

#include "game/shell/startup/StartupHooks.h"
#include "modules/Modules.h"
#include "modules/VNApp.h"

namespace Zarvex {

void VNInitialization::Start()
{
    // The first scene is given by name, so renaming that scene means changing the text here too.
    // Designated initialisers must keep the order in which the fields are declared.
    VNApp::Initialize({.Modules = LibraryModules(),
                       .GameFirstScene = "GameInitialization",
                       .GameFixturesProvider = std::make_shared<DataMigrationMethods>(),
                       .GameSaveManager = std::make_shared<GameSaveInformation>(),
                       .PlayerAudioConfigProvider = std::make_shared<AudioGameProvider>(),
                       .PrivacyPolicyCustomUrl = std::make_shared<ZarvexPrivacyPolicyCustomUrl>()},
                      splashLoadingScreen);
}

} // namespace Zarvex
