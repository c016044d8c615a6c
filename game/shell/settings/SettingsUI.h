/*
 * Declares the settings screen, whose widgets are handed in by the scene as required properties
 * and wired up in Start.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Lets the player switch sound and notifications, choose a language and read the legal pages.
class SettingsUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* nextLanguageButton MEMBER nextLanguageButton REQUIRED)
    Q_PROPERTY(Engine::Button* previousLanguageButton MEMBER previousLanguageButton REQUIRED)
    Q_PROPERTY(Engine::Label* languageSelectedLabel MEMBER languageSelectedLabel REQUIRED)
    Q_PROPERTY(Engine::Button* privacyPolicyTextButton MEMBER privacyPolicyTextButton REQUIRED)
    Q_PROPERTY(Engine::Button* termsOfServiceButton MEMBER termsOfServiceButton REQUIRED)
    /// These two are on while what they switch is off.
    Q_PROPERTY(Engine::Toggle* musicToggleButton MEMBER musicToggleButton REQUIRED)
    Q_PROPERTY(Engine::Toggle* notificationsToggleButton MEMBER notificationsToggleButton REQUIRED)
    Q_PROPERTY(Engine::Button* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(float exitAnimationTime MEMBER exitAnimationTime)

public:
    // Close removes the scene by this name, so it must stay the name under which the scene is
    // loaded.
    static constexpr auto SceneName = "SettingsUI";

private:
    void Start() override;

    void SetUpLanguage();
    void SetUpSwitches();
    // Called with 1 or -1; a larger step that passes an end would land on the first or last
    // language and not count on round the list.
    void StepLanguage(int increment);
    // A coroutine, because the removal waits for exitAnimationTime.
    Task<> Close();

    // QPointer does not own its widget and turns null when that widget is destroyed.
    QPointer<Button> nextLanguageButton;
    QPointer<Button> previousLanguageButton;
    QPointer<Label> languageSelectedLabel;
    QPointer<Button> privacyPolicyTextButton;
    QPointer<Button> termsOfServiceButton;
    QPointer<Toggle> musicToggleButton;
    QPointer<Toggle> notificationsToggleButton;
    QPointer<Button> closeButton;
    QPointer<Animator> animator;
    // In seconds, and optional for the scene, which gets half a second if it sets nothing; a value
    // shorter than the exit animation cuts it off.
    float exitAnimationTime = 0.5f;
};

} // namespace Zarvex
