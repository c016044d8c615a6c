#include "ads/mediation/AdLocation.h"

#include <stdexcept>

namespace Kestrel {

AdLocation AdLocation::Default()
{
    return AdLocation("defaultScreen");
}

AdLocation::AdLocation(std::string locationName) : name(std::move(locationName))
{
    if (name.empty())
        throw std::invalid_argument("String null or empty: name");
}

} // namespace Kestrel
