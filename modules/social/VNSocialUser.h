#pragma once

#include "engine/device/Image.h"
#include "framework/VNCore.h"

#include <string>

namespace VNCore {

/// A user of the social network. What the network left out is empty.
struct VNSocialUser {
    std::string Id;
    std::string PictureUrl;
    std::string Name;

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
