#pragma once

#include "ads/mediation/OrderedMap.h"
#include "ads/mediation/criteria/IReadOnlyMediatorInfoState.h"
#include "engine/core/Json.h"
#include "framework/storage/VNObjectSerializer.h"
#include "framework/timers/TimeService.h"
#include "framework/utilities/CircularBuffer.h"

#include <map>

namespace VNCore {
class ISession;
} // namespace VNCore

namespace VNCore::Ads::Mediation::Info {

// Json alone names the mediation's namespace of that name.
using Engine::Json;

/// The history of shown ads. The lifetime counts and the latest show times survive restarts.
class MediatorInfoState final : public IMediatorInfoState, public Owner {
public:
    static constexpr auto MEDIATOR_INFO_STATE_DB_KEY = "_MediatorInfoState";

    /// Remembers up to `timestampCountCap` show times for each ad type and location, in the store given, by the clock
    /// given.
    MediatorInfoState(int timestampCountCap, std::shared_ptr<ITimeService> timeService,
                      std::shared_ptr<IVNObjectSerializer> objectSerializer, ISession& sessionManager);

    void UpdateAdShowInfo(AdType adType, const AdLocation& adLocation) override;
    AdShowCounts GetShowCounts(AdType adType, const AdLocation& adLocation) const override;

    std::optional<TimeSpan> GetTimeSinceLastAdInSession(std::optional<AdType> adType = {}) const override;
    TimeSpan GetTimeSinceSessionStarted() const override;
    int GetAdsCountInSession(AdType adType, const std::optional<AdLocation>& location = {}) const override;
    int GetAdsCountInLifetime(AdType adType, const std::optional<AdLocation>& location = {}) const override;
    std::vector<DateTime> GetAdsTimestampsInInterval(AdType adType, const AdLocation& adLocation,
                                                     TimeSpan timeWindow) const override;

private:
    struct MediatorInfoStateByLocation {
        CircularBuffer<DateTime> LastSeenAdsLifetime;
        int adsInLifetime = 0;
        int adsInSession = 0;
        std::optional<DateTime> lastSeenAdSession;
    };

    void Load();
    void Restore(const Json& record);
    void Save() const;
    void StartSession();
    MediatorInfoStateByLocation NewState() const { return {.LastSeenAdsLifetime = CircularBuffer<DateTime>(capCount)}; }
    int Sum(int MediatorInfoStateByLocation::* count, AdType adType, const std::optional<AdLocation>& location) const;

    int capCount;
    std::shared_ptr<ITimeService> timeService;
    std::shared_ptr<IVNObjectSerializer> objectSerializer;
    std::map<AdType, OrderedMap<AdLocation, MediatorInfoStateByLocation>> infoStateByType;
    DateTime sessionStartTime;
};

} // namespace VNCore::Ads::Mediation::Info
