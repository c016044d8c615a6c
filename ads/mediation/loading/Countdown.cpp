/*
 * Wraps a timer so that Stop tells whether it ended a running countdown.
 */
#include "ads/mediation/loading/Countdown.h"

#include "framework/timers/ITimer.h"

#include <algorithm>
#include <limits>

namespace VNCore::Ads {

Countdown::Countdown(ITimerFactory& timers, double seconds, std::function<void()> expired)
{
    // Negative seconds become 0, and the upper bound keeps the conversion to float in range.
    const auto duration = static_cast<float>(std::clamp<double>(seconds, 0, std::numeric_limits<float>::max()));
    timer = timers.CreateTimer(duration, [this, expired = std::move(expired)] {
        // Stopping first lets the callback start the countdown again, and nothing here touches it
        // afterwards, in case the callback destroys it.
        Stop();
        expired();
    });
}

Countdown::~Countdown()
{
    Stop();
}

bool Countdown::IsActive() const
{
    return timer->IsActive();
}

void Countdown::Start()
{
    if (!IsActive())
        timer->Start();
}

bool Countdown::Stop()
{
    if (!IsActive())
        return false;
    timer->Stop();
    return true;
}

} // namespace VNCore::Ads
