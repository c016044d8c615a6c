#pragma once

#include "engine/core/Json.h"
#include "engine/net/Http.h"
#include "platform/Sdk.h"

#include <filesystem>

/// What the stand-ins share: calls to the local server, and a memory in the data folder.
namespace Platform::StandIn {

/// Real seconds that a call waits for its answer, unless it says otherwise.
constexpr double CallTimeoutSeconds = 30;

/// The setting `host` gives the beginning of the address. A null body sends none.
HttpCall Call(std::string method, std::string_view host, std::string_view path, const Json& body = {},
              HttpHeaders headers = {}, double timeout = CallTimeoutSeconds);
/// The JSON object of a successful answer; anything else throws std::runtime_error.
Json ObjectOf(const HttpResponse& response);

std::filesystem::path FileOf(std::string_view name);
/// An empty object when nothing is stored. What cannot be read is set aside, as by Discard.
Json Recall(std::string_view name);
/// Keeps a memory that turned out damaged beside its place under a new name, and logs why, so that the loss is seen
/// and what it held can still be looked at.
void Discard(std::string_view name, std::string_view why);
/// For the owner's eyes only, since credentials are among the things kept. Throws when it cannot write.
void Remember(std::string_view name, const Json& value);
void Forget(std::string_view name);

/// Adds a line of JSON. A journal that has grown too large is set aside, in place of the one before it.
void Append(const std::filesystem::path& journal, const Json& line);
/// Since 1970.
std::int64_t NowInMilliseconds();

} // namespace Platform::StandIn
