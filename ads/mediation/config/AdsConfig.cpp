/*
 * Turns the configuration model into indented JSON text, and offers lookups and text helpers for
 * it. ToString descends through the two Describe overloads, from ad type to location to network.
 * ScalarText and MaskSecrets work on plain values and text, apart from the model.
 */
#include "ads/mediation/config/AdsConfig.h"

#include <QRegularExpression>

namespace VNCore::Ads {
namespace {

double InSeconds(TimeSpan span)
{
    return std::chrono::duration<double>(span).count();
}

Json Describe(const LocationMediationConfig& location)
{
    Json networks = Json::object();
    for (const auto& [id, network] : location.NetworkFilter) {
        networks[id.Id()] = {{"Weight", network.Weight},
                             {"Backfill", network.Backfill},
                             {"SecondsToTryNext", network.SecondsToTryNext},
                             {"SecondsToAbortCache", network.SecondsToAbortCache}};
    }
    const auto& cap = location.Cap;
    // The period is written in seconds, while the parser reads hours: a configured 24 appears as
    // 86400. A location without a cap gets a JSON null.
    return {{"NetworkFilter", networks},
            {"CutOffInSeconds", location.CutOffInSeconds},
            {"InitialLoadPriority", location.InitialLoadPriority},
            {"TimeToFirstLoad", location.TimeToFirstLoad},
            {"LoadCutOffTimer", location.LoadCutOffTimer},
            {"Cap", cap ? Json{{"Amount", cap->Amount}, {"Period", InSeconds(cap->Period)}} : Json()}};
}

Json Describe(const AdTypeMediationConfig& type)
{
    Json locations = Json::object();
    for (const auto& [location, config] : type.LocationsConfig)
        locations[location.Name()] = Describe(config);

    const auto& view = type.FirstView;
    return {
        {"LocationsConfig", locations},
        {"TimeToFirstAd", InSeconds(type.TimeToFirstAd)},
        {"FirstView", view ? Json{{"NetworkId", view->NetworkId.Id()}, {"Location", view->Location.Name()}} : Json()}};
}

} // namespace

std::optional<std::string> NetworkParameters::Text(std::string_view key) const
{
    const auto found = SpecificInfo.find(key);
    if (found == SpecificInfo.end() || found->is_null())
        return std::nullopt;
    // An object or array gives an empty string here, not none.
    return ScalarText(*found);
}

namespace Mediation::Config {

// Json alone names the mediation's namespace of that name.
using Engine::Json;

const AdTypeMediationConfig* AdsConfig::Find(AdType type) const
{
    const auto found = MediationConfigs.find(type);
    // The pointer leads into MediationConfigs, so it must not outlive this configuration.
    return found == MediationConfigs.end() ? nullptr : &found->second;
}

std::string AdsConfig::ToString() const
{
    Json networks = Json::object();
    for (const auto& [id, parameters] : NetworkParameters)
        networks[id.Id()]["SpecificInfo"] = parameters.SpecificInfo;

    Json types = Json::object();
    for (const auto& [type, config] : MediationConfigs)
        types[EnumName(type)] = Describe(config);

    return ToText({{"NetworkParameters", networks}, {"MediationConfigs", types}, {"Identifier", Identifier}}, 2);
}

} // namespace Mediation::Config

std::string ScalarText(const Json& value)
{
    // Returned without the quotes that JSON would write around it.
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number() || value.is_boolean() ? ToText(value) : "";
}

std::string MaskSecrets(const std::string& configText)
{
    // The closing quote is optional, so a string cut off at the end of the text is still masked,
    // and escaped quotes do not end the value early. The second alternative takes an unquoted
    // value up to a comma, brace or space. Group 1 puts the key back, so a value of 42 becomes
    // "***" as well.
    const QRegularExpression signature(R"re(("AppSignature"\s*:\s*)(?:"(?:[^"\\]|\\.)*+"?|[^,}\s]*))re");
    return QString::fromStdString(configText).replace(signature, R"(\1"***")").toStdString();
}

} // namespace VNCore::Ads
