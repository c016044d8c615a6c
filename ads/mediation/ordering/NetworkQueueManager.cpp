/*
 * Keeps a generator for each configured location and the order last drawn from it. GetNewQueue
 * replaces the stored order, while GetCurrentQueue reuses it. Init must come first, since a
 * location without a generator throws.
 */
#include "ads/mediation/ordering/NetworkQueueManager.h"

namespace VNCore::Ads::Mediation::Ordering {

void NetworkQueueManager::Init(const LocationConfigs& locationConfig)
{
    for (const auto& [location, config] : locationConfig)
        generatorsByLocation.try_emplace(location, config.NetworkFilter);
}

NetworkQueue NetworkQueueManager::GetNewQueue(const AdLocation& adLocation)
{
    const auto generator = generatorsByLocation.find(adLocation);
    if (generator == generatorsByLocation.end())
        throw std::invalid_argument(fmt::format("no QueueGenerator for adLocation {0}", adLocation));
    // The check above comes first, so an unknown location never gets an empty entry here.
    return queueByLocation[adLocation] = generator->second.GetOrder();
}

NetworkQueue NetworkQueueManager::GetCurrentQueue(const AdLocation& adLocation)
{
    const auto current = queueByLocation.find(adLocation);
    return current == queueByLocation.end() ? GetNewQueue(adLocation) : current->second;
}

std::vector<AdLocation> GetLocationPriority(const LocationConfigs& config)
{
    std::vector<AdLocation> locations;
    std::ranges::copy(config | std::views::keys, std::back_inserter(locations));
    // The lowest value comes first: priorities 2, 1, 2 for A, B, C give B, A, C.
    std::ranges::stable_sort(locations, {},
                             [&](const AdLocation& each) { return config.at(each).InitialLoadPriority; });
    return locations;
}

} // namespace VNCore::Ads::Mediation::Ordering
