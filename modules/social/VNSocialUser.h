#pragma once

#include "engine/device/Image.h"
#include "framework/VNCore.h"

#include <optional>
#include <string>

namespace VNCore {

/// A user of the social network. What the network left out is missing, and analytics tell it from an empty text.
struct VNSocialUser {
    std::optional<std::string> Id;
    std::optional<std::string> PictureUrl;
    std::optional<std::string> Name;

    /// Empty after any error.
    Task<Image> FetchPictureTexture() const;
    std::string ToString() const;
};

/// The user who is logged in.
struct VNLoginUser : VNSocialUser {
    /// The id that the access token carries.
    std::string UserId;
    std::string AccessTokenString;

    /// Never holds the access token.
    std::string ToString() const;
};

} // namespace VNCore
