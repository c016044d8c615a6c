#pragma once

#include "ads/mediation/AdLocation.h"
#include "ads/mediation/AdType.h"
#include "ads/mediation/AdsNamespaces.h"
#include "ads/mediation/NetworkId.h"
#include "ads/mediation/OrderedMap.h"
#include "engine/core/Json.h"

#include <optional>

namespace VNCore::Ads {

/// The place of a network in the order of one location, and how long its loads may take.
struct NetworkMediationConfig {
    /// Its share in the lottery for the first place.
    int Weight = 0;
    /// Lower comes earlier; a negative value keeps it out of the backfill.
    int Backfill = 1000;
    double SecondsToTryNext = 0;
    double SecondsToAbortCache = 240;
};

using NetworkConfigs = OrderedMap<NetworkId, NetworkMediationConfig>;

/// At most so many ads in any such period.
struct AdCapParameters {
    int Amount = 0;
    TimeSpan Period{};

    bool operator==(const AdCapParameters&) const = default;
};

/// Who serves a location, when it loads and how often it may show.
struct LocationMediationConfig {
    NetworkConfigs NetworkFilter;
    /// The least time since the last full-screen ad.
    double CutOffInSeconds = 0;
    /// Lower loads earlier.
    int InitialLoadPriority = std::numeric_limits<int>::max();
    double TimeToFirstLoad = 0;
    /// The seconds before a location without an ad loads again.
    double LoadCutOffTimer = 0;
    std::optional<AdCapParameters> Cap;
};

using LocationConfigs = OrderedMap<AdLocation, LocationMediationConfig>;

/// The network and location that the configuration names for a player's first ad.
struct FirstViewConfig {
    VNCore::Ads::NetworkId NetworkId;
    AdLocation Location;

    bool operator==(const FirstViewConfig&) const = default;
};

/// The configuration of one ad type.
struct AdTypeMediationConfig {
    LocationConfigs LocationsConfig;
    /// Counted from the start of the session.
    TimeSpan TimeToFirstAd{};
    std::optional<FirstViewConfig> FirstView;
};

/// The settings of a network instance that only its adapter understands.
struct NetworkParameters {
    Json SpecificInfo = Json::object();

    /// A member as text; none when it is missing or null.
    std::optional<std::string> Text(std::string_view key) const;
};

namespace Mediation::Config {

/// The mediation configuration, holding only the networks and ad types that some location uses.
struct AdsConfig {
    OrderedMap<NetworkId, VNCore::Ads::NetworkParameters> NetworkParameters;
    OrderedMap<AdType, AdTypeMediationConfig> MediationConfigs;
    std::string Identifier;

    /// Null when the type is not configured.
    const AdTypeMediationConfig* Find(AdType type) const;
    /// Indented JSON.
    std::string ToString() const;
};

} // namespace Mediation::Config

/// The content of a string, or a number or boolean as JSON writes it; empty for anything else.
std::string ScalarText(const Json& value);

/// Makes a configuration text fit for a log or a screen, also one that is no valid JSON.
std::string MaskSecrets(const std::string& configText);

} // namespace VNCore::Ads
