#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/economy/chests/GachaController.h"

namespace Zarvex::Gacha {

/// The lobby's chest bar: the tokens toward the next chest, the chests held, and the button that opens one.
class GachaPawnView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(bool showAndHideAnimation MEMBER showAndHideAnimation)
    Q_PROPERTY(Engine::Label* pawnGachaCounterText MEMBER pawnGachaCounterText)
    Q_PROPERTY(Engine::Slider* progressionSlider MEMBER progressionSlider)
    Q_PROPERTY(Engine::Label* progressionSliderText MEMBER progressionSliderText)
    Q_PROPERTY(Engine::Button* claimButton MEMBER claimButton)
    /// Tells, with a TextLocalize, what became of an opening whose answer was lost.
    Q_PROPERTY(Engine::Label* noticeText MEMBER noticeText)
    /// While the server has not yet answered an opening.
    Q_PROPERTY(bool isOpening READ IsOpening NOTIFY isOpeningChanged)

public:
    static constexpr auto GachaType = "pawn";

    void RefreshInterface() { RefreshInterfaceAsync(); }
    Task<> RefreshInterfaceAsync();
    Task<> OpenChest();

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();

    bool IsOpening() const { return isOpening; }

Q_SIGNALS:
    void isOpeningChanged();

private:
    void Start() override;
    void OnEnable() override;
    /// Shows the notice for a while, or hides it with an empty key.
    Task<> ShowNotice(std::string key);
    void ShowOpening(bool opening);

    QPointer<Animator> animator;
    bool showAndHideAnimation = false;
    QPointer<Label> pawnGachaCounterText;
    QPointer<Slider> progressionSlider;
    QPointer<Label> progressionSliderText;
    QPointer<Button> claimButton;
    QPointer<Label> noticeText;

    std::shared_ptr<IGachaController> gachaController;
    /// None until the first refresh.
    std::optional<int> previewChestAmount;
    bool openning = false;
    bool isOpening = false;
    int notices = 0;
};

} // namespace Zarvex::Gacha
