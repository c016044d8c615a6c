/*
 * Serves what needs no player: remote configuration values, the ads configuration, a probe, and
 * the news, survey and legal pages. These routes do not pass through RequireGameOpen, so they keep
 * answering during maintenance. Page texts are read and joined once, when the routes are added,
 * while the ads file is read again for each request.
 */
#include "server/services/Services.h"

#include <fmt/format.h>

namespace Server {
namespace {

/// Raising it brings back the news button's unread badge.
constexpr int NewsVersion = 1;
/// The rank at which players are asked what they think.
constexpr int SurveyRank = 1;

Response GetRemoteValues(Backend& backend, const Request&)
{
    // News and surveys are objects of their own, but they travel as JSON text inside a string
    // value, hence the dump calls below.
    const Json news{{"URL", backend.httpUrl + "/news"}, {"version", NewsVersion}};
    // The rank is padded to two digits in the key but not in the address: rank 1 gives
    // 'milestone_01_survey_link' and '/survey/1'.
    const Json surveys{{fmt::format("milestone_{:02}_survey_link", SurveyRank),
                        fmt::format("{}/survey/{}", backend.httpUrl, SurveyRank)}};
    Json values{{"ABTest_HurryAd", "true"},
                {"ABTest_Quality", "true"},
                {"GameServerGroup", "local"},
                {"CurrentNews", news.dump()},
                {"SurveyRemoteConfig", surveys.dump()}};
    for (const char* experiment : {"experiment_1", "experiment_2", "experiment_3", "experiment_4"})
        values[experiment] = "empty";
    // The switches come last so that they win over the defaults above. An empty value removes the
    // key altogether, which differs from sending the word "empty" as the experiments do.
    for (const auto& [key, value] : backend.switches.remoteValues) {
        if (value.empty())
            values.erase(key);
        else
            values[key] = value;
    }
    return values;
}

void AddPage(Router& router, const std::string& pattern, const std::string& name)
{
    const std::string page = ReadAsset("pages/head.html") + ReadAsset("pages/" + name + ".html");
    // The page is captured by value because the handler outlives this function.
    router.Add("GET", pattern, [page](const Request&) { return Response::Bytes("text/html; charset=utf-8", page); });
}

} // namespace

void AddPublicRoutes(Router& router, Backend& backend)
{
    AddRoute(router, backend, "GET", "/remote-config/v1/values", GetRemoteValues);
    router.Add("GET", "/ads-config/v1/configs", [](const Request&) { return Json::parse(ReadAsset("ads.json")); });
    router.Add("GET", "/probe", [](const Request&) { return Response(); });
    AddPage(router, "/news", "news");
    AddPage(router, "/survey/{rank}", "survey");
    // The names must be std::string here, since adding two string literals would not compile.
    for (const std::string name : {"privacy", "children-privacy", "terms"})
        AddPage(router, "/legal/" + name, name);
    // The game has addresses of its own for the same pages.
    AddPage(router, "/legal/privacy-policy", "privacy");
    AddPage(router, "/legal/childrens-privacy-policy", "children-privacy");
    AddPage(router, "/legal/terms-of-service", "terms");
}

} // namespace Server
