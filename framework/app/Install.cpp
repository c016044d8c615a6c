#include "framework/app/Install.h"

#include "engine/core/RunState.h"
#include "framework/storage/VNPlayerPrefs.h"

namespace VNCore {

constexpr auto NOT_FIRST_SESSION_PLAYER_PREFS = "notFirstSession";

bool Install::IsInstall()
{
    struct FirstRun {
        FirstRun()
        {
            VNDebug::Log(FormatInvariant("Install initialized. Is New Installation? {0}", isInstall));
            VNPlayerPrefs::Set(NOT_FIRST_SESSION_PLAYER_PREFS, true);
        }

        bool isInstall = !VNPlayerPrefs::Read(NOT_FIRST_SESSION_PLAYER_PREFS, false);
    };
    return RunState<FirstRun>().isInstall;
}

std::string Install::CreationDate()
{
    auto date = VNPlayerPrefs::Instance()->TryRead<CalendarTime>(CreationDateKey);
    if (!date) {
        date = CalendarTime::Local(Time::UtcNow());
        date->shown = std::chrono::floor<std::chrono::days>(date->shown);
        VNPlayerPrefs::Set(CreationDateKey, *date);
    }
    return FormatDate(date->shown, "yyyyMMdd");
}

} // namespace VNCore
