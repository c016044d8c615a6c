#pragma once

#include "game/core/Zarvex.h"

#include <string>

namespace Zarvex {

/// Finds the survey that the remote configuration names for a rank, and opens it.
class SurveyService : public std::enable_shared_from_this<SurveyService> {
public:
    static constexpr auto SceneName = "SurveyScene";

    SurveyService() { ConfigSurvey(0); }

    static std::string GetSurveyKey(int milestone);
    /// Chooses that rank's survey; false when it has none.
    bool ConfigSurvey(int milestone);
    /// Empty when the rank chosen last has no survey.
    const std::string& GetCurrentSurveyAddress() const { return surveyAddress; }

    void DisplaySurvey(int milestone);
    Task<> DisplayCurrentSurvey();

private:
    std::string surveyAddress;
};

/// Reports what the player does with surveys.
namespace SurveyAnalytics {
void LogOpenSurvey(const std::string& surveyName);
}

} // namespace Zarvex
