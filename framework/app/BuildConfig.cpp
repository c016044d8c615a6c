/*
 * Loads the one packaged BuildConfig and lays the "build" settings over it. Get hands out the copy
 * kept in the run's state, and the other methods derive text and flags.
 */
#include "framework/app/BuildConfig.h"

#include "engine/core/RunState.h"
#include "engine/device/Resources.h"
#include "engine/device/Settings.h"
#include "framework/storage/VNObjectSerializer.h"
#include "framework/utilities/Utils.h"

namespace VNCore {
namespace BuildTools {

static BuildConfig Load()
{
    constexpr auto Name = "BuildConfig";
    std::vector<std::string> paths = Resources::List(Name);
    // An asset with exactly this name counts along with the listed ones, and the two checks below
    // insist on a single one in total.
    if (Resources::Exists(Name))
        paths.emplace_back(Name);
    if (paths.empty())
        throw std::runtime_error("Could not find any BuildConfig. Create a config asset at the resources folder.");
    if (paths.size() > 1)
        throw std::runtime_error("Multiple BuildConfig files found. Please remove exceeding configs.");

    const auto packaged = VNObjectSerializer::DeserializeFromJson<BuildConfig>(*Resources::LoadBytes(paths.front()));
    try {
        // Overrides go into a copy, because FromJson may throw after setting some members; the
        // fallback then returns the packaged values untouched.
        BuildConfig config = packaged;
        FromJson(Settings::Get("build"), config);
        return config;
    } catch (const FormatException&) {
        Settings::ReportWrongType("build");
        return packaged;
    }
}

const BuildConfig& BuildConfig::Get()
{
    // Its member initialiser calls Load, so constructing a Loaded is what reads the config, and
    // errors from Load surface there.
    struct Loaded {
        BuildConfig config = Load();
    };
    return RunState<Loaded>().config;
}

std::string BuildConfig::StoreString() const
{
    return ToLower(EnumName(store));
}

bool BuildConfig::DebugBuild() const
{
    return Utils::IsDevelopmentBuild();
}

std::string BuildConfig::ToString() const
{
    return VNObjectSerializer::SerializeToPrettyJson(*this);
}

} // namespace BuildTools
} // namespace VNCore
