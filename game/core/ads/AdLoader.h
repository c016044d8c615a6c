#pragma once

/// Asks for the videos that the game offers.
namespace Zarvex::AdLoader {

/// Requests a video for each of the game's locations, and does not wait for any.
void RequestAds();

} // namespace Zarvex::AdLoader
