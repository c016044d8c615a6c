/*
 * Holds the two counters and the name button that the HUD fills on waking and then keeps current
 * through signals. A full read sets the counters' starting values, while the setters here move
 * them on to a newer one.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "game/core/Zarvex.h"
#include "game/core/text/AnimatedUICounter.h"

namespace Zarvex {

struct OnUpdatePlayerNameSignal;
struct OnUpdateSoftCurrency;

/// Shows the player's money, trophies and name above the lobby.
class HudController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zarvex::AnimatedUICounter* currencyTxt MEMBER currencyTxt REQUIRED)
    Q_PROPERTY(Zarvex::AnimatedUICounter* trophiesTxt MEMBER trophiesTxt REQUIRED)
    Q_PROPERTY(Engine::Button* editPlayerName MEMBER editPlayerName REQUIRED)

public:
    /// Reads the counters and the name again.
    void SetupHud();
    void SetSoftCurrency(int currency) { currencyTxt->UpdateValue(currency); }
    // After a read that finds 120 trophies, 20 of them new, the counter starts at 100 and is then
    // sent to 120 through here.
    void SetTrophiesEarned(int trophies) { trophiesTxt->UpdateValue(trophies); }
    void UpdatePlayerName(const std::string& text);

private:
    void Awake() override;

    Task<> LoadCurrencies();
    Task<> LoadName();
    void OnSoftCurrency(const OnUpdateSoftCurrency& signal);
    void OnPlayerName(const OnUpdatePlayerNameSignal& signal);

    QPointer<AnimatedUICounter> currencyTxt;
    QPointer<AnimatedUICounter> trophiesTxt;
    QPointer<Button> editPlayerName;
};

} // namespace Zarvex
