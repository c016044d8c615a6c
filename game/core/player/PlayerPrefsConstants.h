#pragma once

/// The preference keys that several features share.
namespace Zarvex::PlayerPrefsConstants {

inline constexpr auto HAS_SHOWN_TUTORIAL = "HAS_SHOWN_TUTORIAL";
inline constexpr auto CURRENT_TUTORIAL_STEP = "CURRENT_TUTORIAL_STEP";
inline constexpr auto HAS_SHOWN_POWERUP_POPUP = "HAS_SHOWN_POWERUP_POPUP";
inline constexpr auto SHOULD_RETRY_CLAIM_AD_REWARD = "ShouldRetryClaimAdReward";

} // namespace Zarvex::PlayerPrefsConstants
