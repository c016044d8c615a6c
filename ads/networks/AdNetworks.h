#pragma once

#include "ads/mediation/networks/INetworkInitializer.h"
#include "ads/networks/NetworkNamespaces.h"

namespace VNCore::Ads {

/// The networks of this build, in the order in which they are set up.
NetworkInitializers CreateNetworkInitializers(const BuildConfig& buildConfig);

} // namespace VNCore::Ads
