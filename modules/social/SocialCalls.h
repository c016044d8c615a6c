#pragma once

#include "engine/core/Json.h"
#include "platform/social/SocialSdk.h"

/// What the files of VNSocial share.
namespace VNCore::SocialCalls {

inline constexpr auto LogSource = "VNSocial";

inline Platform::SocialSdk& Network()
{
    return Platform::Sdk<Platform::SocialSdk>();
}

inline bool Succeeded(const Platform::SocialAnswer& answer)
{
    return answer.error.empty() && !answer.cancelled;
}

/// None for an answer that failed, was cancelled or cannot be read.
inline std::optional<Engine::Json> ContentOf(const Platform::SocialAnswer& answer)
{
    return Succeeded(answer) ? Engine::ParseJson(answer.rawResult) : std::nullopt;
}

} // namespace VNCore::SocialCalls
