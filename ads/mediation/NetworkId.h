#pragma once

#include "ads/mediation/AdsNamespaces.h"

#include <fmt/format.h>

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace VNCore::Ads {

/// Names one configured use of an ad network.
class NetworkId {
public:
    /// Throws when the id is empty.
    NetworkId(std::string id);
    NetworkId(const char* text) : NetworkId(std::string(text)) {}

    const std::string& Id() const { return id; }

    auto operator<=>(const NetworkId&) const = default;

private:
    std::string id;
};

} // namespace VNCore::Ads

template <>
struct fmt::formatter<VNCore::Ads::NetworkId> : fmt::formatter<std::string_view> {
    auto format(const VNCore::Ads::NetworkId& network, format_context& context) const
    {
        return formatter<std::string_view>::format(network.Id(), context);
    }
};

/// Lets the mediation's ordered maps find a NetworkId by hash.
template <>
struct std::hash<VNCore::Ads::NetworkId> {
    std::size_t operator()(const VNCore::Ads::NetworkId& value) const noexcept
    {
        return std::hash<std::string>()(value.Id());
    }
};
