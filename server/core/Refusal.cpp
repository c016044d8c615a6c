/*
 * Reads typed values out of client JSON and throws a Refusal with status 400 when one does not
 * fit, so callers can use the results without checking them again.
 */
#include "server/core/Refusal.h"

#include <fmt/format.h>

#include <algorithm>

namespace Server {

std::string TextMember(const Json& object, const std::string& key, std::size_t maxSize)
{
    const auto member = object.find(key);
    Require(member != object.end() && member->is_string(), Status::BadRequest, fmt::format("'{}' must be text", key));
    auto text = member->get<std::string>();
    // The limit counts bytes, so a letter that takes two in UTF-8 counts twice.
    Require(text.size() <= maxSize, Status::BadRequest, fmt::format("'{}' is longer than {} bytes", key, maxSize));
    return text;
}

int IntMember(const Json& object, const std::string& key, int low, int high)
{
    const auto member = object.find(key);
    // A number written as 3.0 is a floating-point value in JSON here and is refused.
    const bool isInteger = member != object.end() && member->is_number_integer();
    // Compared as a double, which no integer wraps around in.
    Require(isInteger && member->get<double>() >= low && member->get<double>() <= high, Status::BadRequest,
            fmt::format("'{}' must be a whole number from {} to {}", key, low, high));
    return member->get<int>();
}

std::vector<std::string> TextList(const Json& array)
{
    // An empty array passes and gives an empty list.
    Require(array.is_array() && std::ranges::all_of(array, &Json::is_string), Status::BadRequest,
            "Expected a list of texts");
    return array.get<std::vector<std::string>>();
}

} // namespace Server
