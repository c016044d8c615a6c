/*
 * Gives backend calls a pair of static functions that fix the event names, so that callers never
 * spell them out. Both kinds end in the private LogSuccess and LogFailure, which send the event.
 * The success functions take nothing and the failure functions take the request, which fits the
 * two function pointers of ReadAnswer. A further parameter, even one with a default, would stop a
 * function from being passed there.
 */
#pragma once

namespace Zarvex {

// A declaration is enough, since the request is only handed on by reference here.
class IWebRequestWrapper;

/// One event for each outcome of each kind of backend call. ReadAnswer takes them in pairs.
class GameApiAnalytics {
    using Request = const IWebRequestWrapper&;

public:
    // The stems of this pair differ, "configs_downloaded" and "configs_download", so neither event
    // name can be derived from the other.
    static void LogConfigsDownloaded() { LogSuccess("configs_downloaded_success"); }
    static void LogConfigsDownloadFailed(Request request) { LogFailure("configs_download_failed", request); }

    static void LogClaimItemSuccess() { LogSuccess("claim_item_success"); }
    static void LogClaimItemFailed(Request request) { LogFailure("claim_item_failed", request); }

    static void LogGetPawnTimerStatusSuccess() { LogSuccess("get_pawn_timer_status_success"); }
    static void LogGetPawnTimerStatusFailed(Request request) { LogFailure("get_pawn_timer_status_failed", request); }

    // The events say "timers" where the methods say "Timer".
    static void LogReducePawnTimerSuccess() { LogSuccess("reduce_pawn_timers_success"); }
    static void LogReducePawnTimerFailed(Request request) { LogFailure("reduce_pawn_timers_failed", request); }

    static void LogPawnItemRequestSuccess() { LogSuccess("pawn_item_request_success"); }
    static void LogPawnItemRequestFailed(Request request) { LogFailure("pawn_item_request_failed", request); }

    static void LogAddItemToInventorySuccess() { LogSuccess("add_item_to_inventory_success"); }
    static void LogAddItemToInventoryFailed(Request request) { LogFailure("add_item_to_inventory_failed", request); }

    static void LogPostProfileInfoSuccess() { LogSuccess("post_profile_info_success"); }
    static void LogPostProfileInfoFailed(Request request) { LogFailure("post_profile_info_failed", request); }

    static void LogGetProfileInfoSuccess() { LogSuccess("get_profile_info_success"); }
    static void LogGetProfileInfoFailed(Request request) { LogFailure("get_profile_info_failed", request); }

    static void LogReserveAuctionRoomSuccess() { LogSuccess("reserve_auction_room_success"); }
    static void LogReserveAuctionRoomFailed(Request request) { LogFailure("reserve_auction_room_failed", request); }

private:
    static void LogSuccess(const char* event);
    static void LogFailure(const char* event, Request request);
};

} // namespace Zarvex
