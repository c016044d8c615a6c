#pragma once

#include "engine/core/Json.h"

#include <algorithm>
#include <iterator>

namespace VNCore::Ads {

/// A map that keeps the order of insertion, on which the lottery, the backfill and the load order depend. It finds a
/// member by hash, so that a configuration of many locations or networks is read in linear time.
template <class Key, class Value>
using OrderedMap = Engine::OrderedMap<Key, Value>;

template <class Key, class Value, class Predicate>
void EraseIf(OrderedMap<Key, Value>& map, Predicate predicate)
{
    OrderedMap<Key, Value> kept;
    std::remove_copy_if(map.begin(), map.end(), std::inserter(kept, kept.end()), predicate);
    map = std::move(kept);
}

} // namespace VNCore::Ads
