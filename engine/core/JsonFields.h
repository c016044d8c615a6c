#pragma once

#include "engine/core/Json.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Reads what a server sent. An absent or null value reads as empty or 0, a number may come as text and the other
/// way round, and anything else throws std::runtime_error.
namespace Engine::JsonFields {

/// For the readers that take in the whole namespace.
using Engine::Json;

Json Parse(std::string_view text);
/// A whole answer that reports what the server did: an object that holds each of `required` (not null). Unlike a
/// member, such an answer is never read as empty, since null or an empty object would pass for "nothing was done"
/// while the server may have done it.
Json ParseRecord(std::string_view text, std::initializer_list<std::string_view> required);

/// Null when it is absent.
const Json& Member(const Json& object, std::string_view key);
const Json::array_t& Entries(const Json& array);
std::string Text(const Json& value);
int Integer(const Json& value);
double Number(const Json& value);

const Json::array_t& Entries(const Json& object, std::string_view key);
std::string Text(const Json& object, std::string_view key);
int Integer(const Json& object, std::string_view key);
double Number(const Json& object, std::string_view key);
std::vector<std::string> Texts(const Json& object, std::string_view key);

/// The entries of an array, each read by `read`.
template <class Read>
auto List(const Json& object, std::string_view key, Read read)
{
    std::vector<decltype(read(object))> list;
    for (const Json& entry : Entries(object, key))
        list.push_back(read(entry));
    return list;
}

} // namespace Engine::JsonFields
