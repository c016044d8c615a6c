#pragma once

#include "engine/wire/Bytes.h"
#include "engine/wire/JsonChecks.h"
#include "engine/wire/OrderedMap.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Wire {

/// Keeps the order of its members, which is part of what peers and stored files hold.
using Json = nlohmann::basic_json<OrderedMap>;

enum class FrameKind : std::uint8_t { Join = 1, Joined, Refused, Patch, Text, Object, Leave, Ping, Pong };

/// WebSocket close codes, and what each means to a room client.
namespace CloseCode {
constexpr int Normal = 1000;
constexpr int ProtocolError = 1002;
constexpr int Lost = 1006;
constexpr int InvalidPayload = 1007;
constexpr int TooLarge = 1009;

/// A close with one of these says that the two ends do not read each other's messages, which another connection to
/// the same peer would most likely repeat.
constexpr bool IsProtocolBreak(int code)
{
    return code == ProtocolError || code == InvalidPayload || code == TooLarge;
}

enum class Ending {
    /// The peer ended the connection on purpose, with a Leave or a close with Normal: there is nothing to go back to.
    Regular,
    /// The two ends do not read each other (IsProtocolBreak).
    Broken,
    /// Anything else, a connection that broke off without a close among them: another connection may well work.
    Lost,
};

/// The one reading of a close code that every room client goes by. Going away (1001), unsupported data (1003), a
/// policy (1008), a server error (1011) and the codes of applications (4000 to 4999) say nothing of whether the room
/// still holds the seat, so they are taken for a loss, which a rejoin finds out about.
constexpr Ending EndingOf(int code)
{
    if (code == Normal)
        return Ending::Regular;
    return IsProtocolBreak(code) ? Ending::Broken : Ending::Lost;
}
} // namespace CloseCode

constexpr std::size_t MaxFrameSize = 256 * 1024;

/// The payload of a Leave from a client whose join got no readable answer: its player has seen nothing of the room.
constexpr std::string_view UnansweredJoin = "unanswered";

/// One binary WebSocket message between a room client and a room server.
struct Frame {
    FrameKind kind;
    std::string payload{};
};

std::string EncodeFrame(const Frame& frame);

/// Throws Malformed.
Frame DecodeFrame(std::string_view bytes);

/// Reads a peer's JSON. Throws Malformed, also for nesting so deep that copying it would exhaust the stack.
Json ParseJson(std::string_view text);

/// Writes JSON, replacing any text that is not UTF-8.
std::string WriteJson(const Json& json);

/// The text under a key of a peer's JSON object; empty if it is missing or anything else.
std::string TextOrEmpty(const Json& object, const std::string& key);

} // namespace Wire
