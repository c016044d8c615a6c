#pragma once

#include <string>

namespace VNCore {

enum class RatingValue { Rate = 0, Later = 1, Never = 2 };

/// Asks the player to rate the app, until they have done so or refused.
class IRatingProvider {
public:
    virtual ~IRatingProvider() = default;

    /// False when the platform has no prompt of its own.
    virtual bool ShowNativePopUp() = 0;
    /// Adds the game's rating scene, whose buttons call the three answers.
    virtual void ShowRatingPopUp(const std::string& screen) = 0;
    virtual void RateButton() = 0;
    virtual void LaterButton() = 0;
    virtual void NeverButton() = 0;
    virtual void ClearUserRatingHistory() = 0;
};

} // namespace VNCore
