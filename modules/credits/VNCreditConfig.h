#pragma once

#include "engine/device/Resources.h"
#include "framework/storage/ObjectJson.h"

namespace VNCore {

/// An amount of one credit in a configuration.
struct VNSerialCredit {
    static void Members(auto& self, auto member)
    {
        member("Name", self.Name);
        member("Type", self.Type);
        member("Value", self.Value);
    }

    std::string Name;
    /// Free for the game's own use.
    int Type = 0;
    double Value = 0;
};

/// Credits with their starting balances.
struct VNCreditConfig {
    static void Members(auto& self, auto member) { member("credits", self.credits); }

    std::vector<VNSerialCredit> credits;
};

/// A named number, for a game's own configurations.
struct VNCreditConfigEntry {
    static void Members(auto& self, auto member)
    {
        member("key", self.key);
        member("val", self.val);
    }

    std::string key;
    int val = 0;
};

/// Reads every resource of a folder. One that holds another kind of configuration reads as an empty one.
template <class Config>
std::vector<Config> LoadConfigs(std::string_view folder)
{
    std::vector<Config> configs;
    for (const std::string& path : Resources::List(folder))
        configs.push_back(FromJson<Config>(Resources::LoadJson(path).value_or(Json())));
    return configs;
}

} // namespace VNCore
