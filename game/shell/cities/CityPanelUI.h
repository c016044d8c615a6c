/*
 * Declares the card of one city, whose widgets come from the scene and whose contents come from a
 * milestone. A card takes one of two paths: Init for a city in the list, or InitAsComingSoon for a
 * place past its end, which leaves cityId empty. The ad offer is a panel that is shown and hidden
 * separately from whether its button can be tapped.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "game/core/player/ProgressionModel.h"

namespace Zarvex {

/// The card of one city: what it takes to play there, what is at stake, and the button that starts an auction.
class CityPanelUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(QQmlListProperty<Engine::Label> cityNameTexts READ cityNameTexts)
    Q_PROPERTY(Engine::Picture* cityPicture MEMBER cityPicture REQUIRED)
    Q_PROPERTY(Engine::Label* minimumMoneyText MEMBER minimumMoneyText REQUIRED)
    Q_PROPERTY(Engine::Label* trophyWinText MEMBER trophyWinText REQUIRED)
    Q_PROPERTY(Engine::Label* trophyLossText MEMBER trophyLossText REQUIRED)
    Q_PROPERTY(Engine::Label* trophiesToUnlockText MEMBER trophiesToUnlockText REQUIRED)
    Q_PROPERTY(Engine::Label* currentTrophiesText MEMBER currentTrophiesText REQUIRED)
    Q_PROPERTY(Engine::Slider* trophiesSlider MEMBER trophiesSlider REQUIRED)
    Q_PROPERTY(Engine::Button* playButton MEMBER playButton REQUIRED)
    Q_PROPERTY(QObject* adRewardedPanel MEMBER adRewardedPanel REQUIRED)
    Q_PROPERTY(Engine::Button* adRewardedButton MEMBER adRewardedButton)
    Q_PROPERTY(QObject* notEnoughMoneyWarning MEMBER notEnoughMoneyWarning REQUIRED)

public:
    /// Only once, since it fills in the "{VALUE}" of the scene's texts.
    void Init(const ProgressionModel::CityMilestone& milestone);
    void InitAsComingSoon() { animator->SetTrigger("Coming"); }
    // Shows the panel alone; OfferNextVideo is what decides when its button takes taps again.
    void OfferAdReward() { adRewardedPanel.SetActive(true); }
    void HideAdRewardOffer() { adRewardedPanel.SetActive(false); }

    void Play();
    void ShowVideoAd();
    // Completes once a further video can be shown, which may take as long as the ad service needs.
    Task<> OfferNextVideo();
    Task<> OnVideoWatched(bool rewarded);

private:
    void ShowCityName();
    void ShowTerms(const ProgressionModel::CityMilestone& milestone);
    void ShowTrophyBar(const ProgressionModel::CityMilestone& milestone);
    // Runs on after Init returns, which does not await it, and ends by dispatching
    // UnlockMilestoneAnimationFinished.
    Task<> Reveal();

    QPointer<Animator> animator;
    SceneList<Label> cityNameTexts{this};
    QPointer<Picture> cityPicture;
    QPointer<Label> minimumMoneyText;
    QPointer<Label> trophyWinText;
    QPointer<Label> trophyLossText;
    QPointer<Label> trophiesToUnlockText;
    QPointer<Label> currentTrophiesText;
    QPointer<Slider> trophiesSlider;
    QPointer<Button> playButton;
    SceneObject adRewardedPanel;
    // Optional: a scene may leave it out, and Init then connects no click handler.
    QPointer<Button> adRewardedButton;
    SceneObject notEnoughMoneyWarning;
    // Set by Init, then read by ShowCityName whenever the language changes and by Play for the
    // auction.
    std::string cityId;
};

} // namespace Zarvex
