/*
 * Decides whether the rating prompt may appear and handles its three answers. A stored flag links
 * the two: rating or refusing sets it, and ShowRatingPopUp adds no scene while it is set. The
 * factory works out the store address once, when the module is created.
 */
#include "modules/appevents/Rating.h"

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "framework/app/BuildConfig.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "framework/utilities/Utils.h"

namespace VNCore {

constexpr auto DISABLE_RATING_KEY = "vn_rating_disable";

static std::string StoreUrl()
{
    switch (Device::ReportedPlatform()) {
    case DevicePlatform::Android:
        return Settings::Host("androidStore") + "/store/apps/details?id=" + Http::Escape(Utils::AppIdentifier());
    case DevicePlatform::IPhone:
        return Settings::Get("rating.iosStore", std::string()) + "/app/id" + Http::Escape(BuildConfig::Get().iosAppId);
    default:
        return Settings::Host("ratingPage");
    }
}

void Rating::ShowRatingPopUp(const std::string& screen)
{
    // A player without a stored flag reads as false and can be asked.
    if (VNPlayerPrefs::Read(DISABLE_RATING_KEY, false))
        VNDebug::Log("User already rated the app or doesn't want to review the app.", "Rating");
    else
        Scenes::Add(screen);
}

void Rating::RateButton()
{
    appAnalytics->LogRating(RatingValue::Rate);
    // Stored before the store opens, so the prompt stays away whatever the player does there.
    VNPlayerPrefs::Set(DISABLE_RATING_KEY, true);
    Device::OpenUrl(storeUrl);
}

void Rating::LaterButton()
{
    // The flag is left alone, so a later request shows the prompt again.
    appAnalytics->LogRating(RatingValue::Later);
}

void Rating::NeverButton()
{
    appAnalytics->LogRating(RatingValue::Never);
    VNPlayerPrefs::Set(DISABLE_RATING_KEY, true);
}

void Rating::ClearUserRatingHistory()
{
    VNPlayerPrefs::Set(DISABLE_RATING_KEY, false);
}

std::shared_ptr<Rating> RatingFactory::Create(std::shared_ptr<IAppAnalytics> appAnalytics)
{
    return std::make_shared<Rating>(StoreUrl(), std::move(appAnalytics));
}

} // namespace VNCore
