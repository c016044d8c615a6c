/*
 * Treats gifts and wishes as requests of the social network: it fetches the pending ones, sends
 * new ones through a dialog, and answers them by deleting them. Fetched entries are parsed and
 * then either sorted by kind into the cached map or deleted. Claiming and accepting run as a chain
 * of check, delete and report, with sending in between for a wish, and the first step that fails
 * ends the chain with false.
 */
#include "engine/net/Http.h"
#include "framework/logging/VNDebug.h"
#include "framework/text/JsonLookup.h"
#include "modules/social/SocialCalls.h"
#include "modules/social/VNSocial.h"

namespace VNCore {

using namespace SocialCalls;
using enum VNSocialRequest::RequestType;

// The paths read in ParseRequest depend on the fields listed here, so the two must change
// together.
constexpr auto RequestsQuery = "me?fields=apprequests.fields(action_type,object,message,data,id,"
                               "from.fields(id,name,picture),to.fields(id,name,picture.fields(url)),created_time)";

// Missing texts become empty instead of failing, so an incomplete entry still yields a request
// that can be sorted or deleted.
static VNSocialRequest ParseRequest(const Json& json)
{
    const auto text = [&](const char* path) { return TextAt(json, path).value_or(""); };
    // An unreadable time falls back to a default CalendarTime. One with an offset is turned into
    // local time by way of UTC, and one without is kept as it stands.
    const CalendarTime created = ParseCalendarTime(text("/created_time")).value_or(CalendarTime());
    return {.objectId = text("/object/id"),
            .requestTitle = text("/object/title"),
            .requestMessage = text("/message"),
            .requestData = text("/data"),
            .requestId = text("/id"),
            .from = VNSocial::ParseUser(MemberAt(json, "/from")),
            .to = VNSocial::ParseUser(MemberAt(json, "/to")),
            .createdTime = created.offset ? CalendarTime::Local(created.ToUtc()) : created,
            .requestType = VNSocialRequest::GetRequestTypeByFacebook(text("/action_type"))};
}

/// Logs an answer's error, if it has one, after the given words.
static bool Check(const Platform::SocialAnswer& answer, std::string_view failure)
{
    // A cancelled answer without an error yields false but writes nothing to the log.
    if (!answer.error.empty())
        VNDebug::LogError(fmt::format("{}: {}", failure, answer.error), LogSource);
    return Succeeded(answer);
}

static bool Refuse(std::string_view reason)
{
    VNDebug::LogError(reason, LogSource);
    return false;
}

Task<SocialRequests> VNSocial::FetchSocialRequests()
{
    const Platform::SocialAnswer answer = co_await Network().Api(RequestsQuery);
    cachedRequests.reset();
    if (!Check(answer, "error fetching social requests"))
        co_return nullptr;

    // Failed and cancelled answers have returned above, so having no content here means that the
    // text could not be parsed.
    const auto content = ContentOf(answer);
    if (!content) {
        Refuse("error fetching social requests: the answer is not JSON");
        co_return nullptr;
    }

    // Each kind gets its list up front, so a reader finds the key even when no such request is
    // pending.
    SocialRequestsByType requests{{ASKFOR, {}}, {SEND, {}}, {INVITE, {}}, {OTHER, {}}};
    for (const Json& entry : MemberAt(*content, "/apprequests/data")) {
        const VNSocialRequest request = ParseRequest(entry);
        // A missing sender id and an empty one count alike. The deletion in the other branch is
        // not awaited, so it neither delays this fetch nor changes its result.
        if (request.from.Id.value_or("") != "" && request.requestType != OTHER)
            requests[request.requestType].push_back(request);
        else
            DeleteRequest(request);
    }
    cachedRequests = std::make_shared<SocialRequestsByType>(std::move(requests));
    co_return cachedRequests;
}

Task<bool> VNSocial::SendGift(Gift gift)
{
    // No value is not the same as an empty list: it selects the filter in ShowRequestDialog, while
    // a list, even an empty one, is passed on as the recipients.
    return ShowRequestDialog(SEND, std::move(gift), std::nullopt);
}

Task<bool> VNSocial::SendGiftToUser(Gift gift, std::vector<VNSocialUser> toUsers)
{
    return ShowRequestDialog(SEND, std::move(gift), std::move(toUsers));
}

Task<bool> VNSocial::AskForGift(Gift gift)
{
    return ShowRequestDialog(ASKFOR, std::move(gift), std::nullopt);
}

Task<bool> VNSocial::AskForGiftToUser(Gift gift, std::vector<VNSocialUser> toUsers)
{
    return ShowRequestDialog(ASKFOR, std::move(gift), std::move(toUsers));
}

Task<bool> VNSocial::ShowRequestDialog(VNSocialRequest::RequestType type, Gift gift, Recipients toUsers)
{
    // Only SEND and ASKFOR are passed in, so whatever is not SEND is a wish, here and in the
    // report below.
    const std::string failure = type == SEND ? "Error sending gift" : "Error asking for gift";
    if (!co_await IsAvailable())
        co_return Refuse(failure + ": facebook not available.");

    Platform::AppRequest request{.message = gift.message,
                                 .actionType = VNSocialRequest::GetFacebookRequestType(type),
                                 .objectId = gift.objectId,
                                 .data = gift.data,
                                 .title = gift.title};
    // Sets either the recipients or the filter, never both; emplace first creates the optional
    // list that the ids are appended to.
    if (toUsers)
        std::ranges::transform(*toUsers, std::back_inserter(request.to.emplace()),
                               [](const VNSocialUser& user) { return user.Id.value_or(""); });
    else
        request.filters = {"app_users"};

    const Platform::AppRequestAnswer answer = co_await Network().SendAppRequest(request);
    if (!Check(answer, failure))
        co_return false;

    // Reports have always had the gift as sender, the sender as recipient and the recipient as product.
    const std::string sender = Network().CurrentAccessToken().value_or(Platform::AccessToken()).userId;
    // The answer names who was really addressed, and each gets a report of its own: three
    // recipients make three events.
    for (const std::string& recipient : answer.to) {
        // Without an access token the sender is empty, and LogFacebookTransaction then leaves out
        // fb_to_id.
        socialAnalytics->LogFacebookTransaction(type == SEND ? FacebookTransaction::Send : FacebookTransaction::Ask,
                                                gift.objectId, sender, recipient);
    }
    co_return true;
}

Task<bool> VNSocial::DeleteRequest(VNSocialRequest request)
{
    return Delete(Http::Escape(request.requestId));
}

Task<bool> VNSocial::DeleteRequest(std::vector<VNSocialRequest> requests)
{
    std::vector<std::string> ids;
    for (const VNSocialRequest& request : requests)
        ids.push_back(ToText(request.requestId));
    // Ids a and b, as ToText writes them, are joined to "[ a, b ]" and escaped as a whole, since
    // brackets and spaces cannot stand in a query unescaped. One call covers the list, so there is
    // a single result for all of them.
    return Delete("?ids=" + Http::Escape(fmt::format("[ {} ]", fmt::join(ids, ", "))));
}

Task<bool> VNSocial::Delete(std::string query)
{
    // Errors are logged here, so even a deletion that nobody awaits leaves a trace.
    co_return Check(co_await Network().Api(query, Platform::GraphMethod::Delete), "Error deleting request");
}

// The requests are taken by value because the coroutine suspends before it reads them, and a
// reference to a caller's temporary could be dangling by then.
Task<bool> VNSocial::CanAnswer(std::vector<VNSocialRequest> requests, VNSocialRequest::RequestType type,
                               std::string wrongTypeMessage)
{
    if (!co_await IsAvailable())
        co_return Refuse("Error claiming gift: facebook not available.");
    // All or nothing: with two gifts among three requests the count is 2 against 3, and the whole
    // list is refused. An empty list passes.
    if (std::ranges::count(requests, type, &VNSocialRequest::requestType) != std::ssize(requests))
        co_return Refuse(wrongTypeMessage);
    co_return true;
}

Task<bool> VNSocial::ClaimGift(std::vector<VNSocialRequest> gifts)
{
    if (!co_await CanAnswer(gifts, SEND, "Not all requests are gifts"))
        co_return false;
    // Deletion comes before the reports, so a claim that failed leaves no Claim event.
    if (!co_await DeleteRequest(gifts))
        co_return false;

    // Same order of arguments as in ShowRequestDialog: the object first, then the sender, then the
    // recipient.
    for (const VNSocialRequest& gift : gifts)
        socialAnalytics->LogFacebookTransaction(FacebookTransaction::Claim, gift.objectId, gift.from.Id, gift.to.Id);
    co_return true;
}

Task<bool> VNSocial::AcceptSolicitation(std::vector<VNSocialRequest> solicitations, Gift gift)
{
    if (!co_await CanAnswer(solicitations, ASKFOR, "Not all requests are solicitations"))
        co_return false;
    // From here on the wishes are gone, so a false from a later step does not mean that they are
    // still pending.
    if (!co_await DeleteRequest(solicitations))
        co_return Refuse("Error deleting solicitations before send gifts");

    std::vector<VNSocialUser> friends;
    // One entry per wish, in the same order; a friend with two wishes is listed twice.
    std::ranges::transform(solicitations, std::back_inserter(friends), &VNSocialRequest::from);
    if (!co_await SendGiftToUser(gift, friends))
        co_return Refuse("Error sending gifts...");

    // These come on top of the Send events that SendGiftToUser has already reported, one Accept
    // for each wish.
    for (const VNSocialRequest& wish : solicitations)
        socialAnalytics->LogFacebookTransaction(FacebookTransaction::Accept, gift.objectId, wish.from.Id, wish.to.Id);
    co_return true;
}

} // namespace VNCore
