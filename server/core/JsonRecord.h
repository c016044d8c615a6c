#pragma once

#include "server/core/Refusal.h"

/// Maps the named members of a record to and from a JSON object. The library's own macro serves only unordered JSON.
#define SERVER_JSON_RECORD(Type, ...)                                                                                  \
    [[maybe_unused]] static void to_json(Json& nlohmann_json_j, const Type& nlohmann_json_t)                           \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    [[maybe_unused]] static void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t)                         \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                                     \
    }
