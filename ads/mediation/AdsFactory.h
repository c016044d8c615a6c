#pragma once

#include "ads/mediation/IAds.h"
#include "ads/mediation/criteria/Criteria.h"
#include "ads/mediation/networks/INetworkInitializer.h"

namespace Kestrel {

class IPrivacyPolicy;
class ISession;

namespace AdsFactory {

/// Builds the whole mediation and asks for its configuration. The session and the proxy must outlast the wait for it.
std::shared_ptr<IAds> Create(ISession& session, GameCriteria gameCriteria, const IPrivacyPolicy& privacyPolicy,
                             IKestrelEventProxy& eventProxy, const BuildConfig& buildConfig,
                             NetworkInitializers networks);

} // namespace AdsFactory
} // namespace Kestrel
