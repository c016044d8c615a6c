/*
 * Picks a sprite variant by the screen's height and builds sprite paths with it.
 * SetResolutionVariant copies one row of the table into the run's state, where the static getters
 * and LoadSprite read it; before that, LoadSprite adds no folder. VariantLoader stands apart: it
 * picks its bundle by its own list of heights and leaves that state alone.
 */
#include "modules/resolution/SpriteManager.h"

#include "engine/bundles/Bundles.h"
#include "engine/core/RunState.h"
#include "framework/text/Format.h"
#include "modules/resolution/ScreenPixels.h"

#include <array>

namespace VNCore {

namespace {

struct Variant {
    ApplicationResolution resolution = ApplicationResolution::general;
    int lowestScreen = 0;
    float scaleFactor = 1;
    std::string_view folder;
};

// Sorted from the highest limit down, because the first row that the screen reaches is taken: 1137
// gives HD, 1136 SD and 568 LD. The 0 in the last row makes sure that one is found.
constexpr std::array Variants{Variant{ApplicationResolution::hd, 1137, 1, "HD"},
                              Variant{ApplicationResolution::sd, 569, 0.5f, "SD"},
                              Variant{ApplicationResolution::ld, 0, 0.25f, "LD"}};

bool IsVariantFolder(const std::string& segment)
{
    return std::ranges::count(Variants, ToUpper(segment), &Variant::folder) > 0;
}

/// The bundle stays for the whole run, since its scene replaces the one that loaded it.
Task<> KeepBundle(std::string name, std::string failure)
{
    // A type of its own gives this list its own place in RunState.
    struct Kept : std::vector<std::shared_ptr<Bundle>> {};

    const auto folder = std::filesystem::current_path() / "Assets/AllMyBundles";
    const BundleResult result = co_await Bundles::LoadFromFile(folder / name, std::nullopt);
    if (result.bundle)
        RunState<Kept>().push_back(result.bundle);
    else
        Log::Info(failure);
}

} // namespace

ApplicationResolution SpriteManager::currentResolution()
{
    return RunState<Variant>().resolution;
}

float SpriteManager::scaleFactor()
{
    return RunState<Variant>().scaleFactor;
}

Sprite SpriteManager::LoadSprite(std::string_view path, bool dirtyPath)
{
    std::vector<std::string> segments = Split(path, '/');
    if (dirtyPath)
        std::erase_if(segments, IsVariantFolder);
    // The folder goes before the last segment: under LD the dirty path "TestSprites/hd/tile" loses
    // "hd" and becomes "TestSprites/LD/tile". Without any segment, end() - 1 would be invalid.
    if (const std::string_view folder = RunState<Variant>().folder; !folder.empty() && !segments.empty())
        segments.emplace(segments.end() - 1, folder);
    return Sprite::Load(fmt::format("{}", fmt::join(segments, "/")));
}

void SpriteManager::SetResolutionVariant()
{
    RunState<Variant>() = *std::ranges::find_if(
        Variants, [](const Variant& variant) { return ScreenPixels::Height() >= variant.lowestScreen; });
}

Task<> VariantLoader::Load()
{
    constexpr std::array SharpScreens{900, 1080, 1200};
    const std::string variant = std::ranges::count(SharpScreens, ScreenPixels::Height()) > 0 ? "hd" : "sd";
    co_await KeepBundle("sprites." + variant, fmt::format("load {} failed", variant));
    co_await KeepBundle("scenes", "load scene failed");
    // Comes last, so that the bundle "scenes" is there first. A bundle that failed was only
    // logged, so this line is reached all the same.
    Scenes::Load("Demo");
}

} // namespace VNCore
