#pragma once

#include <string>

/// The news page that the remote configuration names, and whether the player has seen it.
namespace Zarvex::NewsService {

inline constexpr auto SceneName = "NewsPopup";

/// Empty when there are no news.
std::string GetNewsUrl();
float GetNewsCurrentVersion();
bool HaveNewsAvailable();
bool HaveUnseenNews();
/// The current version counts as seen from now on, whether or not its page loads.
void DisplayNews();

} // namespace Zarvex::NewsService
