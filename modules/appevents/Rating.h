#pragma once

#include "framework/app/IVNAppComponent.h"
#include "modules/appevents/AppAnalytics.h"

namespace VNCore {

/// The rating module, which sends a willing player to the app's page in the store.
class Rating : public IRatingProvider, public IVNAppComponent {
public:
    Rating(std::string url, std::shared_ptr<IAppAnalytics> analytics)
        : storeUrl(std::move(url)), appAnalytics(std::move(analytics))
    {
    }

    bool ShowNativePopUp() override { return false; }
    void ShowRatingPopUp(const std::string& screen) override;
    void RateButton() override;
    void LaterButton() override;
    void NeverButton() override;
    void ClearUserRatingHistory() override;

private:
    std::string storeUrl;
    std::shared_ptr<IAppAnalytics> appAnalytics;
};

namespace RatingFactory {
std::shared_ptr<Rating> Create(std::shared_ptr<IAppAnalytics> appAnalytics);
}

} // namespace VNCore
