#pragma once

#include "ads/mediation/AdLocation.h"

#include <vector>

/// Asks for the videos that the game offers.
namespace Zarvex::AdLoader {

/// The pawn shop's hurry of its sell timers.
VNCore::Ads::AdLocation HurryLocation();

/// Every location at which the game asks for a video, in the order it asks. No configuration may leave one out.
std::vector<VNCore::Ads::AdLocation> VideoAdLocations();

/// Requests a video for each of the game's locations, and does not wait for any.
void RequestAds();

} // namespace Zarvex::AdLoader
