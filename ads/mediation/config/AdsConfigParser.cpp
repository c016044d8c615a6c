#include "ads/mediation/config/AdsConfigParser.h"

#include "engine/core/Utf8.h"
#include "framework/utilities/Extensions.h"

#include <charconv>
#include <cmath>
#include <unordered_set>

namespace VNCore::Ads::Mediation::Json::Parse {

// Json alone names the mediation's namespace of that name.
using Engine::Json;

namespace {

/// Far more places for ads of one type than a game has, besides those the game asks for by name and the default. Each
/// is loaded from the start, so a configuration that names more would hold the start and ask the networks for an ad at
/// every one of them.
constexpr std::size_t MostLocations = 256;
/// The dropped locations that a warning names, and the characters it shows of each.
constexpr std::size_t NamedDropped = 3;
constexpr int NamedCharacters = 40;

/// The locations of one ad type that the bound left out.
struct Dropped {
    std::size_t count = 0;
    std::vector<std::string> named;

    void Add(std::string_view name)
    {
        if (count++ < NamedDropped)
            named.push_back(ToText(Json(FirstCharacters(name, NamedCharacters))));
    }
};

/// What the locations and networks of an ad type start from, in seconds.
struct DefaultConfigValues {
    double CutOffInSeconds = 0;
    double TimeToFirstAd = 0;
    double TimeToFirstLoad = 0;
    double LoadCutOffTimer = 0;
    NetworkMediationConfig NetworkConfig;
};

DefaultConfigValues BuiltInDefaults(AdType type)
{
    if (type == AdType::Interstitial)
        return {60, 30, 10, 40, {.SecondsToTryNext = 6}};
    return {.NetworkConfig = {.SecondsToTryNext = type == AdType::Rewarded ? 20.0 : 6.0}};
}

/// Null when there is no such member.
const Json* Member(const Json& object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

/// A member that holds others. An absent one is empty, and one of another kind is an error.
/// Read in place, since the parts of a large configuration are large too.
const Json& Container(const Json& object, std::string_view key, Json::value_t kind = Json::value_t::object)
{
    static const Json emptyObject = Json::object();
    static const Json emptyArray = Json::array();
    const Json* member = Member(object, key);
    if (!member || member->is_null())
        return kind == Json::value_t::array ? emptyArray : emptyObject;
    if (member->type() != kind)
        throw std::invalid_argument(fmt::format(R"("{}" must be an {})", key, Json(kind).type_name()));
    return *member;
}

const Json& Array(const Json& object, std::string_view key)
{
    return Container(object, key, Json::value_t::array);
}

/// The configuration, or one of its three parts. Absent is empty, but a null in its place says nothing of what the
/// configuration holds, so it is as unreadable as any other kind; reading it as empty would replace the cached one.
const Json& Part(const Json& object, std::string_view key, Json::value_t kind = Json::value_t::object)
{
    if (const Json* member = Member(object, key); member && member->is_null())
        throw std::invalid_argument(fmt::format(R"("{}" must be an {})", key, Json(kind).type_name()));
    return Container(object, key, kind);
}

std::string Text(const Json& object, std::string_view key)
{
    const Json* member = Member(object, key);
    return member ? ScalarText(*member) : "";
}

/// Whatever is not a number of that type is 0, and so is 20.0 as a whole number.
template <class Number>
Number Read(const Json& object, std::string_view key, Number fallback)
{
    if (!Member(object, key))
        return fallback;

    const std::string text = Text(object, key);
    const char* end = text.data() + text.size();
    Number number{};
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(number) ? number : 0;
}

bool ReadFlag(const Json& object, std::string_view key, bool fallback)
{
    if (!Member(object, key))
        return fallback;

    const QString text = QString::fromStdString(Text(object, key));
    return !text.isEmpty() && text.toLower() != "false";
}

TimeSpan FromSeconds(double seconds)
{
    // Thousands of years, and still safe to add to a date.
    constexpr double Limit = 1e11;
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(std::clamp(seconds, -Limit, Limit)));
}

bool IsEnabled(const Json& object)
{
    return ReadFlag(object, "enabled", true);
}

/// Reads everything that the configuration says about one ad type.
class AdTypeReader {
public:
    AdTypeReader(const Json& root, std::string_view name)
        : typeName(name), type(AdTypeConverter::StringToAdType(name)),
          settings(Container(Container(root, "configs"), name)), defaults(ReadDefaults())
    {
        for (const Json& network : Array(root, "networks")) {
            if (IsEnabled(network) && Serves(network))
                networks[NetworkId(Text(network, "name"))] = ReadNetwork(network, defaults.NetworkConfig);
        }
    }

    /// Keeps every location in `kept` and the default, and of the others that some network serves the first of the
    /// bound, in document order. The rest go to `dropped`.
    AdTypeMediationConfig ReadConfig(const Json& types, const std::vector<AdLocation>& kept, Dropped& dropped) const
    {
        AdTypeMediationConfig config{.TimeToFirstAd = FromSeconds(defaults.TimeToFirstAd),
                                     .FirstView = ReadFirstView()};
        if (networks.empty())
            return config;

        const Json& locations = Container(types, type == AdType::Interstitial ? "interstitials" : typeName);
        bool hasDefault = false;
        std::size_t others = 0;
        for (const auto& [name, location] : locations.items()) {
            if (!IsEnabled(location))
                continue;
            const AdLocation place(name);
            const bool isDefault = place == AdLocation::Default();
            hasDefault = hasDefault || isDefault;
            // A location without networks is no location, and takes no room from the others.
            if (!IsServed(location))
                continue;
            if (isDefault || std::ranges::find(kept, place) != kept.end() || others++ < MostLocations)
                config.LocationsConfig.emplace(place, ReadLocation(location));
            else
                dropped.Add(name);
        }
        // A default configured without networks stays away.
        if (!hasDefault)
            config.LocationsConfig.emplace(AdLocation::Default(), ReadLocation(Json::object()));
        return config;
    }

private:
    DefaultConfigValues ReadDefaults() const
    {
        DefaultConfigValues values = BuiltInDefaults(type);
        values.CutOffInSeconds = Read(settings, "cutOffTimer", values.CutOffInSeconds);
        values.TimeToFirstAd = Read(settings, "timeToFirstAd", values.TimeToFirstAd);
        values.LoadCutOffTimer = Read(settings, "loadCutOffTimer", values.LoadCutOffTimer);
        double& tryNext = values.NetworkConfig.SecondsToTryNext;
        tryNext = Read(settings, "tryNext", static_cast<int>(tryNext));
        return values;
    }

    std::optional<FirstViewConfig> ReadFirstView() const
    {
        const Json& view = Container(settings, "firstView");
        if (!view.contains("adNetwork") || !view.contains("adLocation"))
            return std::nullopt;
        return FirstViewConfig{Text(view, "adNetwork"), AdLocation(Text(view, "adLocation"))};
    }

    bool Serves(const Json& network) const
    {
        return std::ranges::any_of(Array(network, "type"), [&](const Json& name) { return name == typeName; });
    }

    NetworkMediationConfig ReadNetwork(const Json& network, NetworkMediationConfig config) const
    {
        config.Backfill = Read(network, typeName + "BackfillPriority", config.Backfill);
        config.Weight = Read(network, typeName + "Weight", config.Weight);
        config.SecondsToTryNext = Read(network, typeName + "TryNext", config.SecondsToTryNext);
        return config;
    }

    /// Whether the location's networks would keep one of this type, without reading their values.
    bool IsServed(const Json& location) const
    {
        if (!location.contains("networks"))
            return true;
        return std::ranges::any_of(Array(location, "networks"),
                                   [&](const Json& element) { return networks.contains(NetworkIdOf(element)); });
    }

    static NetworkId NetworkIdOf(const Json& element)
    {
        return NetworkId(element.is_object() ? Text(element, "name") : ScalarText(element));
    }

    NetworkConfigs ReadFilter(const Json& location) const
    {
        if (!location.contains("networks"))
            return networks;

        NetworkConfigs filter;
        for (const Json& element : Array(location, "networks")) {
            const auto found = networks.find(NetworkIdOf(element));
            if (found != networks.end())
                filter.emplace(found->first, ReadNetwork(element, found->second));
        }
        return filter;
    }

    LocationMediationConfig ReadLocation(const Json& location) const
    {
        LocationMediationConfig config{.NetworkFilter = ReadFilter(location)};
        config.CutOffInSeconds = ReadFlag(location, "ignoreCutOff", false) ? 0 : defaults.CutOffInSeconds;
        config.InitialLoadPriority = Read(location, "initialLoadPriority", config.InitialLoadPriority);
        config.TimeToFirstLoad = Read(location, "timeToFirstLoad", defaults.TimeToFirstLoad);
        config.LoadCutOffTimer = Read(location, "loadCutOffTimer", defaults.LoadCutOffTimer);
        if (const Json* cap = Member(location, "cap"); cap && !cap->is_null())
            config.Cap = {Read(*cap, "amount", 0), FromSeconds(Read(*cap, "period", 0.0) * 3600)};
        return config;
    }

    std::string typeName;
    AdType type;
    Json settings;
    DefaultConfigValues defaults;
    NetworkConfigs networks;
};

/// The networks that some location of some ad type may use, gathered once so that each network is looked up in it
/// rather than in every location.
std::unordered_set<std::string> UsedNetworks(const AdsConfig& config)
{
    std::unordered_set<std::string> used;
    for (const auto& type : config.MediationConfigs | std::views::values) {
        for (const auto& location : type.LocationsConfig | std::views::values) {
            for (const auto& id : location.NetworkFilter | std::views::keys)
                used.insert(id.Id());
        }
    }
    return used;
}

AdsConfig ReadConfig(const Json& root, const AdsConfigParser* parser, const std::vector<AdLocation>& kept)
{
    const Json& types = Part(root, "types");
    const Json& networks = Part(root, "networks", Json::value_t::array);
    AdsConfig config{.Identifier = Text(Part(root, "configs"), "jsonIdentifier")};
    for (const std::string_view name : AdTypeConverter::GetAdTypeNames()) {
        Dropped dropped;
        AdTypeMediationConfig type = AdTypeReader(root, name).ReadConfig(types, kept, dropped);
        if (dropped.count > 0) {
            const std::size_t unnamed = dropped.count - dropped.named.size();
            const std::string names = fmt::format("{}{}", fmt::join(dropped.named, ", "),
                                                  unnamed > 0 ? fmt::format(" and {} more", unnamed) : "");
            Extensions::LogWarning(parser,
                                   "The ads configuration names {0} more {1} locations than the {2} used besides the "
                                   "game's own and the default, and leaves out {3}",
                                   dropped.count, name, MostLocations, names);
        }
        if (!type.LocationsConfig.empty())
            config.MediationConfigs.emplace(AdTypeConverter::StringToAdType(name), std::move(type));
    }

    const std::unordered_set<std::string> used = UsedNetworks(config);
    for (const Json& network : networks) {
        if (!IsEnabled(network))
            continue;
        const NetworkId id(Text(network, "name"));
        const Json* parameters = Member(network, "networkParams");
        if (used.contains(id.Id()))
            config.NetworkParameters[id].SpecificInfo =
                parameters && parameters->is_object() ? *parameters : Json::object();
    }
    return config;
}

} // namespace

AdsConfigParser::AdsConfigParser(std::shared_ptr<IJsonValidator> jsonValidator, std::vector<AdLocation> requested)
    : validator(std::move(jsonValidator)), requestedLocations(std::move(requested))
{
    Extensions::ThrowIfNull(validator, "jsonValidator");
}

std::optional<AdsConfig> AdsConfigParser::Parse(const std::string& json) const
{
    std::vector<std::string> errors;
    auto config = Read(json, errors);
    for (const std::string& error : errors)
        Extensions::LogError(this, error);
    return config;
}

std::optional<AdsConfig> AdsConfigParser::Parse(const std::string& json, std::string& why) const
{
    std::vector<std::string> errors;
    auto config = Read(json, errors);
    why = fmt::format("{}", fmt::join(errors, "; "));
    return config;
}

std::optional<AdsConfig> AdsConfigParser::Read(const std::string& json, std::vector<std::string>& errors) const
{
    const std::optional<Json> root = ParseJson(json);
    if (root) {
        errors = validator->Validate(*root);
        if (!errors.empty())
            return std::nullopt;
    }

    try {
        if (!root || !root->is_object())
            throw std::invalid_argument("it is not a JSON object");
        if (root->contains("ads_json"))
            return ReadConfig(Part(*root, "ads_json"), this, requestedLocations);

        Extensions::LogWarning(this, "No ads_config node found on AdsConfig.json, trying to use root node.");
        return ReadConfig(*root, this, requestedLocations);
    } catch (const std::exception& error) {
        errors.push_back(fmt::format("The ads configuration is invalid: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace VNCore::Ads::Mediation::Json::Parse

namespace VNCore::Ads::Mediation::Json::Validation {

using Engine::Json;

std::vector<std::string> JsonValidator::Validate(const Json& root) const
{
    if (!root.is_object())
        return {};

    // An empty object is a configuration without ads, and is what a build without its packaged one uses.
    const auto selected = root.find("ads_json");
    const Json& configuration = selected == root.end() ? root : *selected;
    const auto isMember = [&](std::string_view key) { return configuration.contains(key); };
    if (!configuration.is_object() || configuration.empty() ||
        std::ranges::any_of(std::array{"configs", "networks", "types"}, isMember))
        return {};
    return {R"(The ads configuration holds none of "configs", "networks" and "types")"};
}

} // namespace VNCore::Ads::Mediation::Json::Validation
