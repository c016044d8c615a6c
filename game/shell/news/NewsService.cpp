/*
 * Reads the address and version of the news from one remote value, and compares the version with
 * the one stored in the player's preferences. Displaying the news stores the current version,
 * which is what clears the unseen state.
 */
#include "game/shell/news/NewsService.h"

#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/Zarvex.h"
#include "game/shell/news/RemoteMember.h"

namespace Zarvex {

constexpr auto NewsKey = "CurrentNews";
constexpr auto SeenVersionKey = "lastShownNewsVersion";

std::string NewsService::GetNewsUrl()
{
    const Json url = RemoteMember(NewsKey, "URL");
    return url.is_string() ? url.get<std::string>() : std::string();
}

float NewsService::GetNewsCurrentVersion()
{
    const Json version = RemoteMember(NewsKey, "version");
    // The version may arrive as text or as a number. Anything else gives 0, as does text that is
    // no number, and 0 is not above the stored default.
    if (version.is_string())
        return QString::fromStdString(version.get<std::string>()).toFloat();
    return version.is_number() ? version.get<float>() : 0;
}

bool NewsService::HaveNewsAvailable()
{
    return !QString::fromStdString(GetNewsUrl()).trimmed().isEmpty();
}

bool NewsService::HaveUnseenNews()
{
    return VNPlayerPrefs::Read(SeenVersionKey, 0.0f) < GetNewsCurrentVersion();
}

void NewsService::DisplayNews()
{
    VNPlayerPrefs::Set(SeenVersionKey, GetNewsCurrentVersion());
    // Taps that come before the page covers the button would open it again.
    if (!Scenes::IsLoadedOrLoading(SceneName))
        Scenes::Add(SceneName);
}

} // namespace Zarvex
