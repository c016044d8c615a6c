#pragma once

#include "engine/wire/Map.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Wire {

/// Names one member of a schema; its place in the tuple that Fields() returns is its index on the wire.
template <typename Owner, typename Value>
struct Field {
    constexpr Field(std::string_view fieldName, Value Owner::* fieldMember) : name(fieldName), member(fieldMember) {}

    std::string_view name;
    Value Owner::* member;
};

/// A plain comparable record that lists its synchronised members in a static Fields().
template <typename T>
concept Schema = std::regular<T> && requires { T::Fields(); };

/// One thing that a patch did to a state.
struct Change {
    enum class Kind { Changed, Added, Removed };

    Kind kind = Kind::Changed;
    /// Where the record is: empty for the root, else the path of its collection ("lots", "lots/0/items").
    std::string collection;
    /// The record's key in a map, or its index in an array.
    std::string key;
    /// The field that changed; empty when the whole record was added or removed.
    std::string field{};

    int Index() const { return std::stoi(key); }
    bool operator==(const Change&) const = default;
};

using Changes = std::vector<Change>;

} // namespace Wire
