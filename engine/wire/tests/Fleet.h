#pragma once

#include "engine/wire/Schema.h"

namespace Wire::Testing {

/// A schema with the small wire types.
struct Parcel {
    std::int8_t floor = 0;
    bool fragile = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("floor", &Parcel::floor), Field("fragile", &Parcel::fragile)};
    }
    bool operator==(const Parcel&) const = default;
};

/// A schema with a map.
struct Truck {
    std::int32_t fuel = 0;
    Map<Parcel> parcels;
    std::string driver;

    static constexpr auto Fields()
    {
        return std::tuple{Field("fuel", &Truck::fuel), Field("parcels", &Truck::parcels),
                          Field("driver", &Truck::driver)};
    }
    bool operator==(const Truck&) const = default;
};

/// A root state that nests every wire type.
struct Fleet {
    std::string name;
    std::vector<Truck> trucks;
    std::uint8_t day = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("name", &Fleet::name), Field("trucks", &Fleet::trucks), Field("day", &Fleet::day)};
    }
    bool operator==(const Fleet&) const = default;
};

} // namespace Wire::Testing
