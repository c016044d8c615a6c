#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// The localized text of a key, with the minutes that a hurry takes off in place of "%{time}".
Task<std::string> HurryText(std::string key);

/// A pop-up after a hurry video, which unloads its own scene.
class HurryAdPopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Engine::Button* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)

private:
    void Awake() override;
    virtual void OnClosed() {}
    Task<> ExitPopup();

    QPointer<Button> closeButton;
    QPointer<Animator> animator;
};

/// Says that the video was not watched to its end.
class HurryAdFailurePopup : public Zarvex::HurryAdPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SceneName = "PopupFailVideoAD";
};

/// Says by how much the sales were shortened, and tells the tutorial when it has closed.
class HurryAdConfirmationPopup : public Zarvex::HurryAdPopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* descriptionText MEMBER descriptionText REQUIRED)

public:
    static constexpr auto SceneName = "PopupConfirmationVideoAD";

private:
    void Start() override { Init(); }
    void OnClosed() override;
    Task<> Init();

    QPointer<Label> descriptionText;
};

} // namespace Zarvex
