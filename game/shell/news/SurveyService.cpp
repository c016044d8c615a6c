/*
 * Looks up a survey link by rank and keeps it in one shared address, which the survey scene reads
 * when it starts. The address must therefore be chosen before the scene is added.
 */
#include "game/shell/news/SurveyService.h"

#include "game/core/player/ProgressionModel.h"
#include "game/shell/news/RemoteMember.h"
#include "modules/analytics/VNAnalytics.h"

namespace Zarvex {

std::string SurveyService::GetSurveyKey(int milestone)
{
    // Pads the rank to two digits: 3 gives "milestone_03_survey_link".
    return fmt::format("milestone_{:02}_survey_link", milestone);
}

bool SurveyService::ConfigSurvey(int milestone)
{
    const Json address = RemoteMember("SurveyRemoteConfig", GetSurveyKey(milestone));
    surveyAddress = address.is_string() ? address.get<std::string>() : std::string();
    return address.is_string();
}

void SurveyService::DisplaySurvey(int milestone)
{
    // The lookup comes first, so the stored address changes even when the scene is already there
    // and nothing is opened.
    if (!ConfigSurvey(milestone) || Scenes::IsLoadedOrLoading(SceneName))
        return;

    Scenes::Add(SceneName);
    SurveyAnalytics::LogOpenSurvey(GetSurveyKey(milestone));
}

Task<> SurveyService::DisplayCurrentSurvey()
{
    DisplaySurvey(co_await GameServices::GetService<ProgressionModel>()->GetCurrentRank());
}

void SurveyAnalytics::LogOpenSurvey(const std::string& surveyName)
{
    VNAnalytics::Instance()->SendEvent("survey_button_click", {{"survey_title", surveyName}});
}

} // namespace Zarvex
