/*
 * Small effects that scenes attach to buttons: a particle flash, a selected state, and press and
 * release triggers with groups of particles. They share no state and act on the animator of their
 * own object or on objects the scene hands them.
 */
#include "game/auction/screens/feedback/ButtonEffects.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {

void ButtonParticle::ParticleEnter()
{
    particleFX.SetActive(true);
    MyParticle();
}

Task<> ButtonParticle::MyParticle()
{
    co_await Seconds(1);
    particleFX.SetActive(false);
}

void ButtonSelect::Awake()
{
    // Shows the scene's initial choice, without the click sound.
    Get<Animator>()->SetBool("Select", selectButton);
}

void ButtonSelect::ToggleBool(bool btnSelect)
{
    PlaySound(ButtonSound);
    // Sets the value it is given rather than flipping the old one.
    Get<Animator>()->SetBool("Select", btnSelect);
}

void AnimationTrigger_FX::OnPress()
{
    Get<Animator>()->SetTrigger("Press");
}

void AnimationTrigger_FX::OnRelease()
{
    Get<Animator>()->SetTrigger("Release");
}

void AnimationTrigger_FX::SetRunning(int fxIndex, bool running) const
{
    // Two groups allow 0 and 1; anything else throws, naming the object whose scene needs
    // correcting.
    if (fxIndex < 0 || fxIndex >= fxList.size())
        throw std::out_of_range(fmt::format("\"{}\" has no effect group {}", Object().Name(), fxIndex));
    // The switch goes to the group's direct children, not to the group item itself.
    for (const SceneObject& particles : SceneObject(fxList[fxIndex]).Children())
        particles.SetProperty("running", running);
}

} // namespace Zarvex
