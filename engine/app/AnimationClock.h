#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace Engine {

/// Makes every QML animation follow game time.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock();
    ~AnimationClock() override;

private:
    void start() override;
    qint64 elapsed() const override;

    double startedAt = 0;
    /// While only pauses run, Qt would stop the driver and time them by the wall clock.
    QVariantAnimation neverEnding;
};

} // namespace Engine
