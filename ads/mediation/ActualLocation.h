#pragma once

#include "ads/mediation/AdLocation.h"
#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {

/// The location that serves a game's: that one when it is configured, and otherwise the default.
inline AdLocation GetActualLocation(const Extensions::LogSource& mediator, const AdLocation& gameLocation,
                                    bool isConfigured)
{
    if (isConfigured)
        return gameLocation;

    Extensions::Log(mediator, "No ad network configured for adLocation {0}. Using default instead.", gameLocation);
    return AdLocation::Default();
}

} // namespace VNCore::Ads
