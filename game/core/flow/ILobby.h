#pragma once

#include "game/core/flow/FindImplementer.h"

namespace Zarvex {

// A sub-screen has loaded, or the lobby has closed it.
struct OnLobbyPawnShopGainFocus : Signal {};
struct OnLobbyPawnShopLoseFocus : Signal {};
struct OnLobbyCharacterUIGainFocus : Signal {};
struct OnLobbyCharacterUILoseFocus : Signal {};
struct OnLobbyCatalogUIGainFocus : Signal {};
struct OnLobbyCatalogUILoseFocus : Signal {};

/// The lobby as its sub-screens, the tutorial and the game flow see it.
class ILobby {
public:
    /// Null while no lobby is shown, so ask again after every wait.
    static ILobby* GetInstance() { return FindImplementer<ILobby>(); }

    /// Joins an auction in that city, or starts the tutorial's. Ignored while another is being joined.
    virtual void InitAuction(std::string cityId, bool offline) = 0;
    virtual void OpenProgressionScene() = 0;
    /// Opens the tutorial's pawn shop, after which the pawn shop button opens the real one.
    virtual void OpenPawnShopOnboarding() = 0;
    /// Acts as a tap on the pawn shop button does, once the tutorial is finished.
    virtual void ReconnectToPawnShop() = 0;
    /// Done once the scene is there and listens.
    virtual Task<> OpenGachaOpenScene() = 0;
    virtual void CloseGachaOpenScene() = 0;
    virtual void ShowLobbyMainScreen() = 0;

protected:
    ~ILobby() = default;
};

} // namespace Zarvex
