#include "engine/app/AnimationClock.h"

#include "engine/core/Time.h"

#include <QCoreApplication>

namespace Engine {

AnimationClock::AnimationClock()
{
    install();
    neverEnding.setLoopCount(-1);
    neverEnding.start();
    // Qt starts animations, and with them the driver, through two queued calls.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

AnimationClock::~AnimationClock()
{
    neverEnding.stop();
    uninstall();
}

void AnimationClock::start()
{
    startedAt = Time::Now();
    QAnimationDriver::start();
}

qint64 AnimationClock::elapsed() const
{
    return qRound64((Time::Now() - startedAt) * 1000);
}

} // namespace Engine
