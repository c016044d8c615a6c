#pragma once

#include "ads/mediation/AdsNamespaces.h"

#include <fmt/format.h>

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace VNCore::Ads {

/// A named place in the game where an ad may be shown.
class AdLocation {
public:
    /// "defaultScreen", which also serves every location that has no configuration of its own.
    static AdLocation Default();

    /// Throws when the name is empty.
    explicit AdLocation(std::string name);

    const std::string& Name() const { return name; }

    auto operator<=>(const AdLocation&) const = default;
    bool operator==(const AdLocation&) const = default;
    bool operator==(std::string_view other) const { return name == other; }

private:
    std::string name;
};

} // namespace VNCore::Ads

template <>
struct fmt::formatter<VNCore::Ads::AdLocation> : fmt::formatter<std::string_view> {
    auto format(const VNCore::Ads::AdLocation& location, format_context& context) const
    {
        return formatter<std::string_view>::format(location.Name(), context);
    }
};

/// Lets the mediation's ordered maps find a AdLocation by hash.
template <>
struct std::hash<VNCore::Ads::AdLocation> {
    std::size_t operator()(const VNCore::Ads::AdLocation& value) const noexcept
    {
        return std::hash<std::string>()(value.Name());
    }
};
