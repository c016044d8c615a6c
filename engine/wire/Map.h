#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Wire {

/// A small map keyed by text that keeps its entries in the order in which they were added.
template <typename T>
class Map {
public:
    using Entry = std::pair<std::string, T>;

    const T* Find(std::string_view key) const
    {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    /// The value under a key, added at the end if it is new.
    T& operator[](std::string_view key)
    {
        T* value = Find(key);
        return value ? *value : entries.emplace_back(key, T{}).second;
    }

    void Remove(std::string_view key)
    {
        std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; });
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const Map&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace Wire
