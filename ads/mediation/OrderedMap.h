#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VNCore::Ads {

/// A small map that keeps the order of insertion, on which the lottery, the backfill and the load order depend.
template <class Key, class Value>
using OrderedMap = nlohmann::ordered_map<Key, Value>;

template <class Key, class Value, class Predicate>
void EraseIf(OrderedMap<Key, Value>& map, Predicate predicate)
{
    OrderedMap<Key, Value> kept;
    std::remove_copy_if(map.begin(), map.end(), std::back_inserter(kept), predicate);
    map = std::move(kept);
}

} // namespace VNCore::Ads
