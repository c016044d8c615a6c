#pragma once

#include "ads/mediation/OrderedMap.h"
#include "ads/mediation/criteria/IReadOnlyMediatorInfoState.h"

#include <functional>
#include <memory>

namespace VNCore::Ads {

enum class LoadCriterionType { GameCriteria, Cap };
enum class ShowCriterionType { GameCriteria, TimeToFirstAd, CutOffInSeconds, Cap };

inline EnumNames<LoadCriterionType> NamesOf(LoadCriterionType)
{
    return {"GameCriteria", "Cap"};
}

inline EnumNames<ShowCriterionType> NamesOf(ShowCriterionType)
{
    return {"GameCriteria", "TimeToFirstAd", "CutOffInSeconds", "Cap"};
}

namespace Mediation::Criteria {

/// What every criterion has: the type under which its answers are reported.
template <class CriterionType>
class Criterion {
public:
    explicit Criterion(CriterionType type = CriterionType::GameCriteria) : Type(type) {}
    virtual ~Criterion() = default;

    const CriterionType Type;
};

/// Decides whether a location may load an ad.
class ILoadAdCriterion : public Criterion<LoadCriterionType> {
public:
    using Criterion::Criterion;

    virtual bool CanLoadAd(const AdLocation& adLocation, const IReadOnlyMediatorInfoState& history) const = 0;
};

/// Decides whether an ad may be shown now.
class IShowAdCriterion : public Criterion<ShowCriterionType> {
public:
    using Criterion::Criterion;

    virtual bool CanShowAd(const AdLocation& gameLocation, const AdLocation& actualLocation,
                           const IReadOnlyMediatorInfoState& history) const = 0;
};

/// Decides whether an ad may be shown, and can tell after how long its answer may change.
class IExpirableShowAdCriterion : public Criterion<ShowCriterionType> {
public:
    using Criterion::Criterion;

    virtual bool CanShowAd(const AdLocation& gameLocation, const AdLocation& actualLocation,
                           std::optional<TimeSpan>& expirationTime,
                           const IReadOnlyMediatorInfoState& history) const = 0;
};

template <class Kind>
using CriterionList = std::vector<std::shared_ptr<Kind>>;

} // namespace Mediation::Criteria

/// The criteria that a game adds to the configured ones. Each may be null.
struct GameCriteria {
    std::shared_ptr<ILoadAdCriterion> InterstitialLoadAdCriterion;
    std::shared_ptr<IShowAdCriterion> InterstitialShowAdCriterion;
    std::shared_ptr<ILoadAdCriterion> RewardedLoadAdCriterion;
    std::shared_ptr<IExpirableShowAdCriterion> RewardedShowAdCriterion;
};

namespace Mediation::Criteria {

/// The answers of a list of criteria, in the order in which they were asked.
template <class CriterionType>
class CriteriaResults {
public:
    /// Asks one criterion and notes its answer. One that throws is logged, refuses, and yields none.
    std::optional<bool> Check(CriterionType type, const std::function<bool()>& ask);

    bool AllPassed() const { return allPassed; }
    const OrderedMap<CriterionType, bool>& ByType() const { return byType; }

private:
    OrderedMap<CriterionType, bool> byType;
    bool allPassed = true;
};

using LoadCriteriaResults = CriteriaResults<LoadCriterionType>;

using ShowCriteriaResults = CriteriaResults<ShowCriterionType>;

} // namespace Mediation::Criteria
} // namespace VNCore::Ads
