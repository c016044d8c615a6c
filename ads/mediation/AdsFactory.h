#pragma once

#include "ads/mediation/IAds.h"
#include "ads/mediation/criteria/Criteria.h"
#include "ads/mediation/networks/INetworkInitializer.h"

namespace VNCore {
class IPrivacyPolicy;
class ISession;
} // namespace VNCore

namespace VNCore::Ads {
namespace AdsFactory {

/// Builds the whole mediation and asks for its configuration, which keeps the `requestedLocations` of the game
/// however many others it names.
std::shared_ptr<IAds> Create(std::shared_ptr<ISession> session, GameCriteria gameCriteria,
                             const IPrivacyPolicy& privacyPolicy, std::shared_ptr<IKestrelEventProxy> eventProxy,
                             const BuildConfig& buildConfig, NetworkInitializers networks,
                             std::vector<AdLocation> requestedLocations);

} // namespace AdsFactory
} // namespace VNCore::Ads
