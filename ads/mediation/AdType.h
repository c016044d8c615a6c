#pragma once

#include "framework/text/EnumNames.h"

#include <array>
#include <string>
#include <string_view>

namespace VNCore::Ads {

enum class AdType { Interstitial, Rewarded, Banner, Native };

inline EnumNames<AdType> NamesOf(AdType)
{
    return {"Interstitial", "Rewarded", "Banner", "Native"};
}

/// The names that the configuration and the analytics give to the ad types. An unknown type or name throws.
namespace AdTypeConverter {

std::string AdTypeToString(AdType type);
AdType StringToAdType(std::string_view name);
std::array<std::string_view, 4> GetAdTypeNames();

} // namespace AdTypeConverter
} // namespace VNCore::Ads
