/*
 * Gives the storage tests and the fuzzer a set of flags and a record that can hold records of its
 * own type.
 */
#pragma once

#include "framework/storage/VNObjectSerializer.h"

#include <map>

namespace VNCore::Testing {

// Old and Rare are separate bits, so 3 is both and is written as "Old, Rare".
enum class Mark { None = 0, Old = 1, Rare = 2 };

inline EnumNames<Mark> NamesOf(Mark)
{
    return EnumNames<Mark>::Flags({"None", "Old", "Rare"});
}

/// A record with a member of every kind that the JSON form knows.
struct Inventory {
    static void Members(auto& self, auto member)
    {
        member("name", self.name);
        member("count", self.count);
        member("weight", self.weight);
        member("mark", self.mark);
        member("since", self.since);
        member("wait", self.wait);
        member("sealed", self.isSealed);
        member("prices", self.prices);
        member("boxes", self.boxes);
    }

    std::string name;
    // Starts at 1, not 0, so tests recognise a fresh record by its count.
    int count = 1;
    float weight = 0;
    Mark mark = Mark::None;
    DateTime since = MinDateTime;
    TimeSpan wait{};
    std::optional<bool> isSealed;
    std::map<int, double> prices;
    std::vector<Inventory> boxes;
};

} // namespace VNCore::Testing
