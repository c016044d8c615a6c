/*
 * Ranks the locations in Init and hands out that stored list afterwards.
 */
#include "ads/mediation/ordering/LocationQueueManager.h"

#include "ads/mediation/ordering/NetworkQueueManager.h"

namespace VNCore::Ads::Mediation::Ordering {

void LocationQueueManager::Init(const LocationConfigs& config)
{
    // The qualifier reaches the free function, which the member of the same name hides.
    locations = Ordering::GetLocationPriority(config);
}

} // namespace VNCore::Ads::Mediation::Ordering
