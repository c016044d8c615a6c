/*
 * Translates ad types to configured names and back through one constant table, which is searched
 * by either of its columns.
 */
#include "ads/mediation/AdType.h"

#include <algorithm>
#include <stdexcept>

namespace VNCore::Ads {
namespace {

struct Names {
    AdType type;
    std::string_view configured;
};

// Rewarded is written "incentivizedInterstitial" here, unlike its name in NamesOf. The row order
// is also the order of GetAdTypeNames.
constexpr std::array Table{
    Names{AdType::Banner, "banner"},
    Names{AdType::Native, "native"},
    Names{AdType::Interstitial, "interstitial"},
    Names{AdType::Rewarded, "incentivizedInterstitial"},
};

// The member pointer picks the column to compare, and the key must have exactly that column's
// type.
template <class Key>
const Names& FindBy(Key Names::* column, Key key)
{
    const auto found = std::ranges::find(Table, key, column);
    if (found == Table.end())
        throw std::out_of_range("Informed ad type does not exist!");
    return *found;
}

} // namespace

std::string AdTypeConverter::AdTypeToString(AdType type)
{
    return std::string(FindBy(&Names::type, type).configured);
}

AdType AdTypeConverter::StringToAdType(std::string_view name)
{
    return FindBy(&Names::configured, name).type;
}

std::array<std::string_view, 4> AdTypeConverter::GetAdTypeNames()
{
    // The size must match the row count of Table, because the transform writes one name for each
    // row.
    std::array<std::string_view, 4> names;
    std::ranges::transform(Table, names.begin(), &Names::configured);
    return names;
}

} // namespace VNCore::Ads
