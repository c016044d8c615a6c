/*
 * Walks a list of networks for one location until one loads an ad or none is left loading.
 * PrepareAd checks its input, builds an Attempt with one step per network and starts the first;
 * from there timers and network answers drive the walk. A step's abort timer doubles as its
 * loading flag, so an answer counts only while that timer runs. The next network is asked when the
 * current one fails or outlasts its turn. Settled attempts are queued and then erased by a later
 * PrepareAd.
 */
#include "ads/mediation/loading/AdLoader.h"

#include "ads/mediation/loading/Countdown.h"
#include "framework/utilities/Extensions.h"

#include <deque>

namespace VNCore::Ads::Mediation::Loading {

/// One walk down the order of a location's networks.
class AdLoader::Attempt : public Owner {
public:
    Attempt(ITimerFactory& timerFactory, const ITimeService& timeService, AdLocation adLocation,
            NetworkLoadRequestedCallback requested, NetworkLoadCompletedCallback completed)
        : timers(timerFactory), clock(timeService), location(std::move(adLocation)),
          loadRequested(std::move(requested)), loadCompleted(std::move(completed))
    {
    }

    /// Called once, when no network of the attempt is loading any more, so that its loader need not look for it.
    std::function<void()> settled;

    void AddNetwork(std::shared_ptr<INetwork> network, const NetworkMediationConfig& config)
    {
        // Read before the step is added, so it is the step's own index: the first network gets 0.
        const std::size_t index = steps.size();
        steps.emplace_back(
            timers, std::move(network), config, [this, index] { TryNext(index); },
            [this, index] { OnFailed(index, {.aborted = true}); });
    }

    Task<int> Start()
    {
        // The first network may answer inside this call and even settle the attempt. The loader
        // then only notes it for later removal, so the result can still be read.
        TryPrepareAd(0);
        return result;
    }

    bool IsLoading() const
    {
        return std::ranges::any_of(steps, [](const Step& step) { return step.abortTimer.IsActive(); });
    }

    void Cancel()
    {
        // Both a network's answer and a timer could carry the walk on, so both are cut off.
        // Nothing settles the promise or calls settled, and the attempt stays in the loader's
        // list.
        EndLifetime();
        for (Step& step : steps) {
            step.tryNextTimer.Stop();
            step.abortTimer.Stop();
        }
    }

private:
    struct Step {
        Step(ITimerFactory& timers, std::shared_ptr<INetwork> asked, const NetworkMediationConfig& config,
             std::function<void()> tryNext, std::function<void()> abort)
            : network(std::move(asked)), tryNextTimer(timers, config.SecondsToTryNext, std::move(tryNext)),
              abortTimer(timers, config.SecondsToAbortCache, std::move(abort))
        {
        }

        std::shared_ptr<INetwork> network;
        // The length of the network's turn. When it expires, the next network is asked while this
        // one keeps loading.
        Countdown tryNextTimer;
        /// Runs for as long as the network's answer is awaited.
        Countdown abortTimer;
        DateTime startLoadTime;
    };

    RankedNetwork Ranked(std::size_t index) const
    {
        return {steps[index].network->NetworkInstanceId(), static_cast<int>(index)};
    }

    TimeSpan LoadTime(std::size_t index) const { return clock.UtcNow() - steps[index].startLoadTime; }

    void TryPrepareAd(std::size_t index)
    {
        Step& step = steps[index];
        loadRequested(Ranked(index));
        // The timers and the start time are set before the network is asked, since it may answer
        // at once: an answer that finds the abort timer stopped is dropped, and LoadTime needs the
        // start.
        step.tryNextTimer.Start();
        step.abortTimer.Start();
        step.startLoadTime = clock.UtcNow();
        Ask(*step.network, &INetwork::PrepareAd, location)
            .Then(Guard([this, index] { OnLoaded(index); }))
            .Catch(Guard([this, index](const std::exception& error) { OnRejected(index, error); }));
    }

    void TryNext(std::size_t index)
    {
        // With 2 steps, index 0 leads on to step 1 and index 1 ends the walk. The end rejects
        // nothing here, because networks may still be loading; OnFailed decides that.
        if (index + 1 < steps.size())
            TryPrepareAd(index + 1);
        else
            Extensions::Log(this, "No more ad networks available for adLocation {0} for {1} networks", location,
                            steps.size());
    }

    void OnLoaded(std::size_t index)
    {
        // An aborted step has already been reported as failed, so its late ad must not be reported
        // as well.
        if (!steps[index].abortTimer.Stop())
            return;
        // Otherwise the turn would expire and ask the next network although this one has an ad.
        // Networks already asked keep loading and still report their outcome.
        steps[index].tryNextTimer.Stop();
        loadCompleted(Ranked(index), {.loadCompleted = true, .loadTime = LoadTime(index)});
        result.Resolve(static_cast<int>(index));
        NoteIfSettled();
    }

    void OnRejected(std::size_t index, const std::exception& error)
    {
        // The network's own text rarely says which network failed, nor where: "Failed to prepare ad.".
        Extensions::LogError(this, "The network {0} failed to load an ad for {1}: {2}",
                             steps[index].network->NetworkInstanceId(), location, error.what());
        // Stopping the timer claims the outcome. If the abort came first, it has called OnFailed
        // already and the rejection is only logged.
        if (steps[index].abortTimer.Stop())
            OnFailed(index, {.loadTime = LoadTime(index)});
        else
            Extensions::Log(this, "AbortTimer not active anymore.");
    }

    // Runs for a rejection and for an abort. The step's abort timer is stopped by then in both
    // cases, as a Countdown stops itself before its callback, so IsLoading no longer counts this
    // step.
    void OnFailed(std::size_t index, const AdLoadOutcome& outcome)
    {
        loadCompleted(Ranked(index), outcome);
        // While the turn is running, the next network has not been asked. Once it has expired,
        // TryNext has run for this step, and a second call would ask the next network twice.
        if (steps[index].tryNextTimer.Stop())
            TryNext(index);
        else
            Extensions::Log(this, "TryNextTimer not active anymore.");

        // Checked after TryNext, which may have started another load. If the first of two networks
        // outlasts its turn and the second fails, the first is still loading, so the rejection
        // waits until it fails or is aborted too.
        if (result.IsRunning() && !IsLoading())
            RejectAll();
        NoteIfSettled();
    }

    /// Tells the loader once, however many of the attempt's network ends find it settled.
    void NoteIfSettled()
    {
        // A network that fails while it is being asked runs its OnFailed inside that of the step
        // before. Both then find nothing loading, and the flag keeps the attempt from being queued
        // for erasure twice.
        if (!isSettled && !IsLoading()) {
            isSettled = true;
            settled();
        }
    }

    void RejectAll()
    {
        for (const Step& step : steps | std::views::reverse)
            Extensions::Log(this, "Rejected networkId: {0}", step.network->NetworkInstanceId());
        result.Reject(
            VNException(fmt::format("Rejected all {0} networks", steps.size()), VNStatusCode::ERROR_OPERATION));
    }

    ITimerFactory& timers;
    const ITimeService& clock;
    AdLocation location;
    NetworkLoadRequestedCallback loadRequested;
    NetworkLoadCompletedCallback loadCompleted;
    // A deque leaves its elements in place as it grows at the end. The countdowns need that, since
    // their timers hold their addresses.
    std::deque<Step> steps;
    Promise<int> result;
    bool isSettled = false;
};

AdLoader::AdLoader(std::shared_ptr<ITimerFactory> timers, std::shared_ptr<ITimeService> clock)
    : timerFactory(Extensions::ThrowIfNull(std::move(timers), "timerFactory")),
      timeService(Extensions::ThrowIfNull(std::move(clock), "timeService"))
{
}

// Defined here because the list of attempts can only be destroyed where Attempt is complete.
AdLoader::~AdLoader() = default;

Task<int> AdLoader::PrepareAd(const NetworkConfigs& networksConfig, const NetworkList<INetwork>& networkOrder,
                              const AdLocation& adLocation, NetworkLoadRequestedCallback loadRequested,
                              NetworkLoadCompletedCallback loadCompleted)
{
    // Both checks come before an attempt exists, so these failures call neither callback and start
    // no timer.
    if (networkOrder.empty())
        return Promise<int>::Rejected(VNException("No networks available.", VNStatusCode::ERROR_OPERATION));
    for (const auto& network : networkOrder) {
        if (const NetworkId id = network->NetworkInstanceId(); !networksConfig.count(id)) {
            return Promise<int>::Rejected(
                std::out_of_range(fmt::format("The network {0} does not have a corresponding mediation config", id)));
        }
    }

    // Attempts are let go here rather than when they settle, which they do inside their own callbacks.
    for (const auto& earlier : std::exchange(settled, {}))
        attempts.erase(earlier);
    // A list keeps the attempt at one address, which its callbacks rely on, and keeps the
    // iterators in settled valid while other attempts are erased.
    Attempt& attempt = attempts.emplace_back(*timerFactory, *timeService, adLocation, std::move(loadRequested),
                                             std::move(loadCompleted));
    attempt.settled = [this, at = std::prev(attempts.end())] { settled.push_back(at); };
    for (const auto& network : networkOrder)
        attempt.AddNetwork(network, networksConfig.at(network->NetworkInstanceId()));
    return attempt.Start();
}

void AdLoader::Shutdown()
{
    for (Attempt& attempt : attempts)
        attempt.Cancel();
}

} // namespace VNCore::Ads::Mediation::Loading
