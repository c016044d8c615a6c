#pragma once

#include "game/core/config/ConfigRecords.h"

#include <map>

namespace Zarvex {

/// The kinds of box by id.
class BoxConfigRepository {
public:
    /// Replaces any earlier one of that id.
    void AddConfig(const BoxConfig& config) { configs[config.Id] = config; }
    bool HasConfig(const std::string& id) const { return configs.contains(id); }
    const BoxConfig& GetConfig(const std::string& id) const { return configs.at(id); }

private:
    std::map<std::string, BoxConfig> configs;
};

} // namespace Zarvex
