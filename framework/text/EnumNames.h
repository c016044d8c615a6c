#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VNCore {

/// The names of an enumeration's members. Declare them beside it, in order from 0 or with their values:
///
///     inline EnumNames<Store> NamesOf(Store) { return {"Google", "Apple"}; }
///     inline EnumNames<Day> NamesOf(Day) { return {{Day::Monday, "Monday"}, {Day::Friday, "Friday"}}; }
///
/// and of one whose members are flags that a value may combine:
///
///     inline EnumNames<Mark> NamesOf(Mark) { return EnumNames<Mark>::Flags({"None", "Old", "Rare"}); }
template <class E>
struct EnumNames {
    struct Member {
        Member(const char* text) : name(text) {}
        Member(E member, const char* text) : value(member), name(text) {}

        std::optional<E> value;
        std::string_view name;
    };

    EnumNames(std::initializer_list<Member> list)
    {
        for (const Member& member : list)
            members.emplace_back(member.value.value_or(E(members.size())), member.name);
    }

    static EnumNames Flags(std::initializer_list<Member> list)
    {
        EnumNames names(list);
        names.areFlags = true;
        return names;
    }

    std::vector<std::pair<E, std::string_view>> members;
    /// Whether a value may be a set of members, which is stored as their names joined by ", ".
    bool areFlags = false;
};

template <class E>
concept NamedEnum = requires(E value) {
    { NamesOf(value) } -> std::same_as<EnumNames<E>>;
};

/// The member's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    for (const auto& [member, name] : NamesOf(value).members) {
        if (member == value)
            return std::string(name);
    }
    return std::to_string(std::underlying_type_t<E>(value));
}

/// The member of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    for (const auto& [member, name] : NamesOf(E()).members) {
        if (name == text)
            return member;
    }
    return std::nullopt;
}

} // namespace VNCore
