/*
 * Moves a time through clips and tells their behaviours what it passes. Play builds a Run with one
 * behaviour per clip, Update takes the time from boundary to boundary, and NotifyClips compares
 * each entry's flags with the current state and time to make the calls that are due. Pause, Stop
 * and the end change the state first and leave the telling to NotifyClips.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

/// The clips' behaviours from one start to the next. Callbacks may stop the timeline, so whoever walks it holds it.
struct Timeline::Run {
    struct Entry {
        const TimelineClip* clip;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool isInside = false;
        bool isPlaying = false;

        // The end is outside: at 1, a clip from 0 to 1 is left and one starting at 1 is entered.
        // The equality admits a clip of zero length.
        bool Covers(double at) const
        {
            return at == clip->start || (at > clip->start && at < clip->start + clip->duration);
        }
        double Progress(double at) const { return clip->duration > 0 ? (at - clip->start) / clip->duration : 1; }

        void Tell(void (ClipBehaviour::*callback)())
        {
            RunLogged([&] { (*behaviour.*callback)(); });
        }
    };

    std::vector<Entry> entries;
    bool isNotifying = false;
};

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

void Timeline::Play()
{
    if (state == State::Playing || state == State::Paused)
        return Resume();

    Stop();
    // This pointer keeps the entries alive if an OnGraphStart handler stops the timeline.
    const auto started = run = std::make_shared<Run>();
    state = State::Playing;
    speed = 1;
    for (TimelineClip* clip : clips)
        started->entries.push_back({clip, clip->CreateBehaviour(*this)});
    for (Run::Entry& entry : started->entries)
        entry.Tell(&ClipBehaviour::OnGraphStart);
}

void Timeline::Pause()
{
    if (state != State::Playing)
        return;
    state = State::Paused;
    NotifyClips();
}

void Timeline::Resume()
{
    // The clips hear of it in the next update, not inside the handler that released the hold.
    if (state == State::Paused)
        state = State::Playing;
}

void Timeline::Stop()
{
    // Set first, so that no entry counts as inside and the clips that were entered are made to
    // leave.
    state = State::Stopped;
    NotifyClips();
    run.reset();
    time = 0;
}

double Timeline::Duration() const
{
    double end = 0;
    for (const TimelineClip* clip : clips)
        end = std::max(end, clip->start + clip->duration);
    return end;
}

void Timeline::OnEnable()
{
    if (playOnEnable)
        Play();
}

void Timeline::Update()
{
    const auto current = run;
    const double target = time + Time::Delta() * speed;
    // Handlers may hold, stop or restart the timeline, so this is asked before each move. After a
    // restart, run differs from current, and the new run is not carried to the old target.
    const auto isMoving = [&] { return run == current && IsPlaying() && speed > 0; };
    if (!IsPlaying())
        return;

    NotifyClips();
    // For a frame of 0.33 from 0 and a clip at 0.15, the time first becomes 0.15; if the clip sets
    // the speed to 0, it stays there and the rest of the frame is dropped.
    while (isMoving() && time < std::min(target, Duration())) {
        time = std::min(target, NextBoundary());
        NotifyClips();
    }

    if (isMoving() && time >= Duration()) {
        state = State::Finished;
        NotifyClips();
        Finished.Raise();
    }
}

double Timeline::NextBoundary() const
{
    double next = Duration();
    for (const TimelineClip* clip : clips) {
        for (const double boundary : {clip->start, clip->start + clip->duration}) {
            if (boundary > time)
                next = std::min(next, boundary);
        }
    }
    return next;
}

void Timeline::NotifyClips()
{
    const auto current = run;
    // A call from inside a handler returns here; the walk under way reads state and run afresh for
    // each entry.
    if (!current || std::exchange(current->isNotifying, true))
        return;

    const auto isInside = [&](const Run::Entry& entry) {
        return run == current && (IsPlaying() || IsPaused()) && entry.Covers(time);
    };
    // Leaving comes before entering, so that back-to-back clips on one object hand it over.
    const auto leave = [&] {
        for (Run::Entry& entry : current->entries) {
            if (!(isInside(entry) && IsPlaying()) && std::exchange(entry.isPlaying, false))
                entry.Tell(&ClipBehaviour::OnPause);
            if (!isInside(entry) && std::exchange(entry.isInside, false)) {
                // A clip from 0.2 to 0.5 that is left at 0.5 still gets its full share of 1 before
                // OnExit.
                RunLogged([&] { entry.behaviour->OnProgress(std::clamp(entry.Progress(time), 0.0, 1.0)); });
                entry.Tell(&ClipBehaviour::OnExit);
            }
        }
    };

    leave();
    for (Run::Entry& entry : current->entries) {
        if (isInside(entry) && !std::exchange(entry.isInside, true))
            entry.Tell(&ClipBehaviour::OnEnter);
        if (isInside(entry))
            RunLogged([&] { entry.behaviour->OnProgress(entry.Progress(time)); });
    }
    for (Run::Entry& entry : current->entries) {
        if (isInside(entry) && IsPlaying() && !std::exchange(entry.isPlaying, true))
            entry.Tell(&ClipBehaviour::OnPlay);
    }
    // One of them may have paused or stopped the timeline.
    leave();
    current->isNotifying = false;
}

} // namespace Engine
