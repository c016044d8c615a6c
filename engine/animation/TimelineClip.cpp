/*
 * Gives three kinds of clip their behaviour in a timeline's run: switching an object, moving a
 * property and firing a cue. Each CreateBehaviour returns a small local struct that refers back to
 * its clip, so the clip must outlive the run.
 */
#include "engine/animation/TimelineClip.h"

#include <QEasingCurve>

#include <cmath>

namespace Engine {

std::unique_ptr<ClipBehaviour> ActivationClip::CreateBehaviour(Timeline&)
{
    struct Activation : ClipBehaviour {
        explicit Activation(const ActivationClip& authored) : clip(authored) {}

        void OnGraphStart() override { Show(false); }
        void OnEnter() override { Show(true); }
        // Stopping the timeline inside the clip comes here too, so stays also decides what a clip
        // cut short leaves behind.
        void OnExit() override { Show(clip.stays); }

        void Show(bool active) const
        {
            if (clip.target)
                clip.target.SetActive(active);
        }

        const ActivationClip& clip;
    };
    return std::make_unique<Activation>(*this);
}

std::unique_ptr<ClipBehaviour> AnimationClip::CreateBehaviour(Timeline&)
{
    struct Animation : ClipBehaviour {
        explicit Animation(AnimationClip& authored) : clip(authored) {}

        void OnProgress(double share) override { clip.SetProgress(share); }

        void OnGraphStart() override
        {
            // The target is left alone until the clip begins, since an earlier clip may move the same property.
            clip.progress = 0;
            Q_EMIT clip.valueChanged();
        }

        AnimationClip& clip;
    };
    return std::make_unique<Animation>(*this);
}

double AnimationClip::Value() const
{
    // With ease 0, which is linear, from 100, to 200 and progress 0.25, this gives 125.
    return std::lerp(from, to, QEasingCurve(QEasingCurve::Type(ease)).valueForProgress(progress));
}

void AnimationClip::SetProgress(double share)
{
    // Stored first, because Value and the bindings that valueChanged wakes read it.
    progress = share;
    Q_EMIT valueChanged();
    if (target)
        SceneObject(target).SetProperty(propertyName.toLatin1().constData(), Value());
}

std::unique_ptr<ClipBehaviour> CueClip::CreateBehaviour(Timeline&)
{
    struct Cue : ClipBehaviour {
        explicit Cue(CueClip& authored) : clip(authored) {}

        // Only entering counts, so resuming inside the clip does not fire it again.
        void OnEnter() override { clip.Reach(); }

        CueClip& clip;
    };
    return std::make_unique<Cue>(*this);
}

void CueClip::Reach()
{
    Q_EMIT reached();
    for (Call* call : calls)
        call->invoke();
}

} // namespace Engine
