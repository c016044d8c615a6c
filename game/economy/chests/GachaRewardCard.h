/*
 * Declares a card that is set up first and enabled afterwards: a setup method writes the texts and
 * remembers which animations to play, and enabling plays them. The widgets and both animators come
 * from QML as required properties.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/core/Zarvex.h"

namespace Zarvex::Gacha {

/// One reward of a chest. It takes on the reward's look when it is next enabled.
class GachaRewardCard : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* currencyText MEMBER currencyText REQUIRED)
    Q_PROPERTY(Engine::Picture* item MEMBER item REQUIRED)
    Q_PROPERTY(Engine::Label* itemNameText MEMBER itemNameText REQUIRED)
    Q_PROPERTY(Engine::Label* rarityText MEMBER rarityText REQUIRED)
    Q_PROPERTY(Engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Engine::Animator* rarityAnimator MEMBER rarityAnimator REQUIRED)

public:
    // Soft and hard currency share one trigger and differ only in the text: 50 reads "+ $50" here
    // and "+ HC$50" below.
    void SetupHasSoftCurrency(int value) { ShowCurrency("CurrentPrizeCurrency", fmt::format("+ ${}", value)); }
    void SetupHasHardCurrency(int value) { ShowCurrency("CurrentPrizeCurrency", fmt::format("+ HC${}", value)); }
    void SetupHasTrophies(int value) { ShowCurrency("CurrentPrizeTrophies", fmt::format("+ {}", value)); }
    void SetupHasItem(const std::string& itemId);

private:
    void OnEnable() override;
    void ShowCurrency(std::string trigger, std::string_view text);

    QPointer<Label> currencyText;
    QPointer<Picture> item;
    QPointer<Label> itemNameText;
    QPointer<Label> rarityText;
    QPointer<Animator> animator;
    QPointer<Animator> rarityAnimator;

    // Empty until the first setup, and enabling the card then sets no trigger.
    std::string currentTrigger;
    // Empty for currencies, trophies and items without a rarity, which leaves the rarity animator
    // alone.
    std::string rarityTrigger;
};

} // namespace Zarvex::Gacha
