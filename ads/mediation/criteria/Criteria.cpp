/*
 * Asks one criterion at a time and gathers the answers by type, turning an exception into a logged
 * refusal.
 */
#include "ads/mediation/criteria/Criteria.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::Ads::Mediation::Criteria {

template <class CriterionType>
std::optional<bool> CriteriaResults<CriterionType>::Check(CriterionType type, const std::function<bool()>& ask)
{
    std::optional<bool> answer;
    try {
        answer = ask();
    } catch (const std::exception& error) {
        Extensions::LogError(this, "Checking criterion {0} caused an exception with the following message: {1}", type,
                             error.what());
    }
    const bool passed = answer.value_or(false);
    byType[type] = passed;
    // One refusal is final: later answers cannot turn this back to true.
    allPassed = allPassed && passed;
    return answer;
}

// Check is defined in this source file, so other files can link it only for the types instantiated
// here.
template class CriteriaResults<LoadCriterionType>;
template class CriteriaResults<ShowCriterionType>;

} // namespace VNCore::Ads::Mediation::Criteria
