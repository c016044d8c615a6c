/*
 * Reads a matchmaking answer field by field, so that one missing or mistyped field leaves the
 * others intact, and text that does not parse counts as an answer without fields.
 */
#include "engine/room/SeatReservation.h"

#include "engine/core/Json.h"
#include "engine/wire/Frame.h"

namespace Engine {
namespace {

template <class Number>
Number NumberOrZero(const Json& object, const char* key)
{
    // On anything but an object contains is false, so a "room" of 3 gives zero counts; 2.5 and "4"
    // are no integers and give 0 too.
    return object.contains(key) && object[key].is_number_integer() ? object[key].get<Number>() : 0;
}

} // namespace

SeatReservation SeatReservation::Parse(std::string_view json)
{
    using Wire::TextOrEmpty;
    const Json root = ParseJson(json).value_or(Json());
    const Json info = root.contains("room") ? root["room"] : Json();
    return {.room = {.clients = NumberOrZero<unsigned>(info, "clients"),
                     .maxClients = NumberOrZero<unsigned>(info, "maxClients"),
                     .name = TextOrEmpty(info, "name"),
                     .roomId = TextOrEmpty(info, "roomId"),
                     .processId = TextOrEmpty(info, "processId")},
            .sessionId = TextOrEmpty(root, "sessionId"),
            .ticket = TextOrEmpty(root, "ticket"),
            .code = NumberOrZero<int>(root, "code"),
            .error = TextOrEmpty(root, "error")};
}

} // namespace Engine
