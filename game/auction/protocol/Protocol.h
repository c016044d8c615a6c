#pragma once

/// The texts that the game and its room server agree on.
namespace Zarvex::Protocol {

inline constexpr auto AuctionRoomName = "zarvex";
inline constexpr auto LobbyRoomName = "lobby";

// Statuses of an auction and of a lot; any other text means waiting.
inline constexpr auto Inspect = "INSPECT";
inline constexpr auto Play = "PLAY";
inline constexpr auto Finished = "FINISHED";
inline constexpr auto RewardsSent = "REWARDS_SENT";
inline constexpr auto RewardsError = "REWARDS_ERROR";

// A command is the object message {"command": ..., "commandIndex": 0}.
inline constexpr auto CommandKey = "command";
inline constexpr auto CommandIndexKey = "commandIndex";
inline constexpr auto BidCommand = "AUCTION_BID";
inline constexpr auto LotReadyCommand = "AUCTION_LOT_READY";

/// The key of the server's text message that announces a rank-up.
inline constexpr auto RankKey = "rank";

} // namespace Zarvex::Protocol
