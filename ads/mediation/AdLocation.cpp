/*
 * Makes locations and throws on an empty name, checking the member because the parameter has
 * already been moved from.
 */
#include "ads/mediation/AdLocation.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {

AdLocation AdLocation::Default()
{
    return AdLocation("defaultScreen");
}

AdLocation::AdLocation(std::string locationName) : name(std::move(locationName))
{
    Extensions::ThrowIfNullOrEmpty(name, "name");
}

} // namespace VNCore::Ads
