/*
 * Keeps the show history in memory, grouped by ad type and then by location, and writes it to the
 * store after each show. Construction restores the stored records and then opens a session, and
 * each SessionStart event opens the next one. Lifetime counts and show times pass through the
 * store, while session counts and last show times live only in memory. The queries compute their
 * answers from this one map and the given clock.
 */
#include "ads/mediation/criteria/MediatorInfoState.h"

#include "framework/storage/VNObjectSerializer.h"
#include "framework/utilities/Extensions.h"
#include "modules/appevents/ISession.h"

#include <fmt/ranges.h>

namespace VNCore::Ads::Mediation::Info {
namespace {

/// The stored history of one ad type at one location.
struct MediatorInfoStateSerialized {
    // Type and location are stored as text, so a record with a type name that is no longer known
    // can still be read and then passed over.
    std::string AdType;
    std::string AdLocation;
    int AdsInLifetime = 0;
    std::vector<DateTime> Timestamps;

    // These names are the keys of the stored JSON, so renaming one cuts off the histories already
    // saved. Self is a template parameter so that the same list fits constant and changeable
    // records.
    static void Members(auto& self, auto member)
    {
        member("AdType", self.AdType);
        member("AdLocation", self.AdLocation);
        member("AdsInLifetime", self.AdsInLifetime);
        member("Timestamps", self.Timestamps);
    }
};

/// A stored count may be anything, so sums stop at the largest number.
int AddCounts(int first, int second)
{
    // The sum is made in 64 bits because overflow of a signed int is undefined. The largest int
    // plus 1 stays the largest int.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t(first) + second, std::numeric_limits<int>::max()));
}

} // namespace

MediatorInfoState::MediatorInfoState(int timestampCountCap, std::shared_ptr<ITimeService> clock,
                                     std::shared_ptr<IVNObjectSerializer> serializer, ISession& sessionManager)
    : capCount(timestampCountCap), timeService((Extensions::ThrowIfNull(serializer.get(), "objectSerializer"),
                                                Extensions::ThrowIfNull(std::move(clock), "timeService"))),
      objectSerializer(std::move(serializer))
{
    // Every ad type gets its entry here, which is why the other methods can use at() without
    // checking for a missing type.
    for (const auto& [type, name] : NamesOf(AdType()).members)
        infoStateByType.try_emplace(type);
    // Stored records come first, then the session start, which sets the start time that nothing
    // else has set yet. Later sessions arrive through the event.
    Load();
    StartSession();
    sessionManager.SessionStart.Add(this, &MediatorInfoState::StartSession);
}

void MediatorInfoState::Load()
{
    std::vector<std::string> damage;
    for (const Json& record : objectSerializer->ReadAndDeserialize<std::vector<Json>>(MEDIATOR_INFO_STATE_DB_KEY)) {
        // Each record has its own try, so one bad record costs only itself. The messages are
        // gathered into a single report.
        try {
            Restore(record);
        } catch (const std::exception& error) {
            damage.push_back(error.what());
        }
    }
    if (!damage.empty()) {
        objectSerializer->ReportUnreadable(
            MEDIATOR_INFO_STATE_DB_KEY,
            fmt::format("The show history {} holds records that cannot be read, which are left out: {}",
                        MEDIATOR_INFO_STATE_DB_KEY, fmt::join(damage, "; ")));
    }
}

void MediatorInfoState::Restore(const Json& json)
{
    const auto record = FromJson<MediatorInfoStateSerialized>(json);
    // An unknown type is skipped without counting as damage, unlike a record that throws.
    const auto type = ParseEnum<AdType>(record.AdType);
    if (!type)
        return;

    MediatorInfoStateByLocation state = NewState();
    // A negative stored count becomes zero, so it cannot lower the sums.
    state.adsInLifetime = std::max(record.AdsInLifetime, 0);
    // Adding the times one by one applies the current limit, even if the store holds more of them
    // than that.
    for (const DateTime shown : record.Timestamps)
        state.LastSeenAdsLifetime.Add(shown);
    // The state enters the map as the last step, so a record that throws earlier leaves no trace.
    // For a repeated location the first record stays and the second is reported as damage.
    if (!infoStateByType.at(*type).emplace(AdLocation(record.AdLocation), std::move(state)).second)
        throw std::invalid_argument(fmt::format("{} is stored twice", record.AdLocation));
}

void MediatorInfoState::Save() const
{
    // The whole history is written each time, under one key, so the saved list replaces the former
    // one, including any records that Load left out.
    std::vector<MediatorInfoStateSerialized> records;
    for (const auto& [type, locations] : infoStateByType) {
        for (const auto& [location, state] : locations) {
            records.push_back({EnumName(type), location.Name(), state.adsInLifetime, {}});
            std::ranges::copy(state.LastSeenAdsLifetime, std::back_inserter(records.back().Timestamps));
        }
    }
    objectSerializer->SerializeAndSave(MEDIATOR_INFO_STATE_DB_KEY, records);
}

void MediatorInfoState::StartSession()
{
    sessionStartTime = timeService->UtcNow();
    // Only the session's fields are reset. The remembered show times stay, so a cap keeps counting
    // across sessions.
    for (auto& locations : infoStateByType | std::views::values) {
        for (auto& state : locations | std::views::values) {
            state.adsInSession = 0;
            state.lastSeenAdSession.reset();
        }
    }
}

void MediatorInfoState::UpdateAdShowInfo(AdType adType, const AdLocation& adLocation)
{
    // An existing state is kept by emplace, and the new one is used only for the first show at
    // this location.
    MediatorInfoStateByLocation& state = infoStateByType.at(adType).emplace(adLocation, NewState()).first->second;
    ++state.adsInSession;
    state.adsInLifetime = AddCounts(state.adsInLifetime, 1);
    // The clock is read once, so the session's last show and the remembered time are the same
    // instant.
    const DateTime now = timeService->UtcNow();
    state.lastSeenAdSession = now;
    state.LastSeenAdsLifetime.Add(now);
    Save();
}

AdShowCounts MediatorInfoState::GetShowCounts(AdType adType, const AdLocation& adLocation) const
{
    // After shows at A, B and A in one session, asking for A gives a session order of 3 and a
    // location order of 2.
    return {.sessionOrder = GetAdsCountInSession(adType),
            .sessionLocationOrder = GetAdsCountInSession(adType, adLocation),
            .userOrder = GetAdsCountInLifetime(adType)};
}

std::optional<TimeSpan> MediatorInfoState::GetTimeSinceLastAdInSession(std::optional<AdType> adType) const
{
    std::optional<DateTime> latest;
    for (const auto& [type, locations] : infoStateByType) {
        if (adType && type != adType)
            continue;
        for (const auto& state : locations | std::views::values)
            latest = std::max(latest, state.lastSeenAdSession);
    }
    return latest ? std::optional(timeService->UtcNow() - *latest) : std::nullopt;
}

TimeSpan MediatorInfoState::GetTimeSinceSessionStarted() const
{
    return timeService->UtcNow() - sessionStartTime;
}

int MediatorInfoState::GetAdsCountInSession(AdType adType, const std::optional<AdLocation>& location) const
{
    return Sum(&MediatorInfoStateByLocation::adsInSession, adType, location);
}

int MediatorInfoState::GetAdsCountInLifetime(AdType adType, const std::optional<AdLocation>& location) const
{
    return Sum(&MediatorInfoStateByLocation::adsInLifetime, adType, location);
}

// The member pointer picks which count to add up, so session and lifetime share one loop. The sum
// stops at the largest int, like the counts themselves.
int MediatorInfoState::Sum(int MediatorInfoStateByLocation::* count, AdType adType,
                           const std::optional<AdLocation>& location) const
{
    int sum = 0;
    for (const auto& [each, state] : infoStateByType.at(adType)) {
        if (!location || each == *location)
            sum = AddCounts(sum, state.*count);
    }
    return sum;
}

std::vector<DateTime> MediatorInfoState::GetAdsTimestampsInInterval(AdType adType, const AdLocation& adLocation,
                                                                    TimeSpan timeWindow) const
{
    const auto& locations = infoStateByType.at(adType);
    std::vector<DateTime> times;
    if (const auto found = locations.find(adLocation); found != locations.end()) {
        // A show exactly as old as the window is left out: with one hour, a show at 10:00 no
        // longer counts at 11:00. The copy keeps the buffer's order.
        std::ranges::copy_if(found->second.LastSeenAdsLifetime, std::back_inserter(times),
                             [&](DateTime shown) { return timeService->UtcNow() - shown < timeWindow; });
    }
    return times;
}

} // namespace VNCore::Ads::Mediation::Info
