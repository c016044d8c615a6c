/*
 * Reads the journal from disk afresh on each call and filters it line by line; Events and
 * UserProperty narrow down what Lines returns.
 */
#include "tests/harness/server/RecordedAnalytics.h"

#include "platform/analytics/LocalAnalytics.h"

#include <fstream>

using Engine::Json;

std::vector<Json> RecordedAnalytics::Lines(std::string_view service, std::string_view type)
{
    std::vector<Json> lines;
    std::ifstream journal(Platform::AnalyticsJournal());
    for (std::string text; std::getline(journal, text);) {
        // A missing key reads as null, which equals no string, so such a line is passed over. Text
        // that is not JSON makes parse throw.
        if (Json line = Json::parse(text); line["service"] == service && line["type"] == type)
            lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<Json> RecordedAnalytics::Events(std::string_view name, std::string_view service)
{
    std::vector<Json> events;
    for (const Json& line : Lines(service, "event")) {
        if (line.at("name") == name)
            events.push_back(line.at("parameters"));
    }
    return events;
}

std::optional<std::string> RecordedAnalytics::UserProperty(std::string_view name)
{
    std::optional<std::string> value;
    for (const Json& line : Lines("analytics", "userProperty")) {
        // Later matches overwrite earlier ones; without a match the result stays empty.
        if (line.at("name") == name)
            value = line.at("value").get<std::string>();
    }
    return value;
}
