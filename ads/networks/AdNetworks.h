#pragma once

#include "ads/mediation/networks/INetworkInitializer.h"

namespace Kestrel {

/// The networks of this build, in the order in which they are set up.
NetworkInitializers CreateNetworkInitializers(const BuildConfig& buildConfig);

} // namespace Kestrel
