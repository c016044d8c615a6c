/*
 * Two separate sets of names for much the same screens, one for loading scenes and one for
 * reporting. They are not interchangeable: progression is "ProgressionUI" as a scene but
 * "CitySelection" in analytics.
 */
#pragma once

/// The scenes that the lobby opens.
namespace Zarvex::SceneNameConstants {

// The value has to match the scene, and it can differ from the constant's name, as it does here.
inline constexpr auto Onboarding = "PopupOnboarding";
inline constexpr auto EditPlayerNameUI = "EditPlayerNameUI";
inline constexpr auto PawnShopUI = "PawnShopUI";
inline constexpr auto ProgressionUI = "ProgressionUI";
inline constexpr auto CharScreenUI = "CharScreenUI";
inline constexpr auto CatalogUI = "CatalogUI";
inline constexpr auto GameMain = "GameScene";
// The offline variant is a scene of its own, as with PawnShopControllerOffline below.
inline constexpr auto GameMainOffline = "GameSceneOffline";
inline constexpr auto PopupPowerUpsUI = "PopupPowerUpsUI";
inline constexpr auto PawnShopController = "PawnShopController";
inline constexpr auto PawnShopControllerOffline = "PawnShopControllerOffline";
inline constexpr auto GachaOpen = "GachaOpen";

} // namespace Zarvex::SceneNameConstants

/// What analytics calls the lobby's screens.
namespace Zarvex::ScreenAnalyticConstants {

inline constexpr auto ProgressionScreen = "CitySelection";
inline constexpr auto ShopScreen = "Shop";
inline constexpr auto LobbyScreen = "Lobby";
inline constexpr auto CatalogScreen = "Catalog";
inline constexpr auto CharacterScreen = "ChooseCharacter";
inline constexpr auto PawnShopScreen = "PawnShop";
inline constexpr auto PlayerSettingsScreen = "PlayerSettings";
inline constexpr auto OnboardingScreen = "Onboarding";
inline constexpr auto PopupPowerUpsScreen = "PowerUpPopup";
// The one value that both sets share; changing it here leaves the scene's name as it is.
inline constexpr auto GachaOpenScreen = "GachaOpen";

} // namespace Zarvex::ScreenAnalyticConstants
