#pragma once

#include <map>
#include <string>
#include <vector>

namespace Zarvex {

/// Records by id, in the order in which their ids first came.
template <class Config>
class ConfigTable {
public:
    /// A record that replaces another keeps its place.
    void Put(const std::string& id, const Config& config)
    {
        const auto [place, isNew] = places.try_emplace(id, records.size());
        if (isNew)
            records.push_back(config);
        else
            records[place->second] = config;
    }

    /// Null when there is none; valid until the next Put.
    const Config* Find(const std::string& id) const
    {
        const auto place = places.find(id);
        return place == places.end() ? nullptr : &records[place->second];
    }

    const std::vector<Config>& All() const { return records; }

private:
    std::vector<Config> records;
    std::map<std::string, std::size_t> places;
};

} // namespace Zarvex
