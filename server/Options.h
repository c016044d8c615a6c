#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Server {

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

Time SystemTime();

/// How a server is started.
struct Options {
    /// 0 picks a free port.
    std::uint16_t port = 0;
    std::uint16_t roomPort = 0;
    /// Empty keeps the players in memory, and offers no bundles and no log intake.
    std::filesystem::path dataDir;
    /// Decides lots, bots and chests, but no token.
    std::uint32_t seed = 1;
    std::function<Time()> clock = SystemTime;
    /// While one of these is empty, the calls that need it are refused.
    std::string adminKey;
    std::string logToken;
};

enum class BotPlay { Normal, NeverBid, AlwaysOutbid };

/// What tests can switch while a server runs.
struct Switches {
    /// The game's calls and matchmaking answer "errors/40099".
    bool maintenance = false;
    /// Calls work, but the configuration document announces maintenance.
    bool maintenanceInConfig = false;
    /// The game's calls and matchmaking answer "errors/40004".
    bool requireUpdate = false;
    /// A seat that has been taken once cannot be taken again.
    bool refuseRejoins = false;
    /// The rooms send nothing, as behind a dead network.
    bool muteRooms = false;
    bool failPayout = false;
    BotPlay bots = BotPlay::Normal;
    /// Laid over the built-in remote values; an empty text removes one.
    std::map<std::string, std::string> remoteValues;
    /// How long the id tokens issued from now on last.
    std::chrono::seconds idTokenLifetime = std::chrono::hours(1);
};

} // namespace Server
