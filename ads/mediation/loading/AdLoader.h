#pragma once

#include "ads/mediation/loading/IAdLoader.h"
#include "framework/timers/ITimer.h"
#include "framework/timers/TimeService.h"

#include <list>
#include <vector>

namespace VNCore::Ads::Mediation::Loading {

/// Asks networks for an ad one after the other. A slow one keeps loading while the next is asked.
class AdLoader final : public IAdLoader {
public:
    /// The timers of each network's turn come from the factory; the clock times the loads.
    AdLoader(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<ITimeService> timeService);
    ~AdLoader() override;

    Task<int> PrepareAd(const NetworkConfigs& networksConfig, const NetworkList<INetwork>& networkOrder,
                        const AdLocation& adLocation, NetworkLoadRequestedCallback loadRequested,
                        NetworkLoadCompletedCallback loadCompleted) override;
    void Shutdown() override;

private:
    class Attempt;

    std::shared_ptr<ITimerFactory> timerFactory;
    std::shared_ptr<ITimeService> timeService;
    std::list<Attempt> attempts;
    std::vector<std::list<Attempt>::iterator> settled;
};

} // namespace VNCore::Ads::Mediation::Loading
