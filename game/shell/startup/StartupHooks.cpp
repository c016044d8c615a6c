/*
 * Answers the library's questions about saves and legal pages.
 */
#include "game/shell/startup/StartupHooks.h"

#include "engine/device/Settings.h"
#include "framework/storage/VNPlayerPrefs.h"

namespace Zarvex {

std::string GameSaveInformation::GetGameInformation()
{
    std::string text;
    // A preference "lots" with the value 3 gives the line "[ lots, 3 ]"; without preferences the
    // text stays empty.
    for (const VNUserPrefs& preference : VNPlayerPrefs::GetAllUserPrefs())
        text += fmt::format("[ {}, {} ]\n", preference.id, preference.data);
    return text;
}

Task<CloudSaveConflictResult> GameSaveInformation::ResolveSaveConflict(SaveFile, SaveFile)
{
    // The error travels inside the returned task and reaches the caller when it awaits.
    return Promise<CloudSaveConflictResult>::Rejected(NotImplementedException());
}

std::string ZarvexPrivacyPolicyCustomUrl::Page(const std::string& path)
{
    // The placeholders {0} and {1} are passed on as they stand; nothing is filled in here.
    return Settings::Host("gameLegalPages") + path + "?app={0}&locale={1}";
}

} // namespace Zarvex
