#pragma once

#include "engine/wire/Schema.h"

namespace Zarvex {

/// The root state of the lobby room.
struct LobbyState {
    std::string message;

    static constexpr auto Fields() { return std::tuple{Wire::Field("message", &LobbyState::message)}; }
    bool operator==(const LobbyState&) const = default;
};

} // namespace Zarvex
