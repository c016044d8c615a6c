/*
 * Plays the part of a small social network with a fixed set of accounts. Logging in yields a token
 * for an account, and that token tells who the caller is when users are read and app requests are
 * sent or deleted. Requests lie in the store, in one collection per receiving account, with the
 * sender kept as a bare id. The full user objects are filled in on reading, so names and picture
 * addresses are not stored with the requests.
 */
#include "server/services/Identity.h"
#include "server/services/Services.h"

namespace Server {
namespace {

const std::map<std::string, std::string> AccountNames{
    {"1001", "Alex Rivers"},
    {"1002", "Bruna Costa"},
    {"1003", "Chris Okafor"},
    {"1004", "Dana Novak"},
};

/// The collection of an account's pending app requests.
std::string Inbox(const std::string& account)
{
    return "apprequests/" + account;
}

// Returns the key held by the map rather than the argument, so the reference stays valid even when
// the caller passed a temporary.
const std::string& RequireAccount(const std::string& id)
{
    const auto account = AccountNames.find(id);
    Require(account != AccountNames.end(), Status::NotFound, "There is no such account");
    return account->first;
}

std::string CallerOf(const Backend& backend, const Request& request)
{
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.Header("Authorization");
    // 'Bearer abc' gives the token 'abc'. A header that is missing or has another scheme counts as
    // an empty token, and CheckToken judges that like any other.
    return backend.CheckToken(SocialAccess, header.starts_with(scheme) ? header.substr(scheme.size()) : "");
}

Json User(const Backend& backend, const std::string& id)
{
    // RequireAccount answers an unknown id with a not-found refusal; at() alone would throw
    // std::out_of_range.
    const std::string& name = AccountNames.at(RequireAccount(id));
    return {{"id", id}, {"name", name}, {"picture", {{"data", {{"url", backend.PictureUrl(name)}}}}}};
}

Json UsersExcept(const Backend& backend, const std::string& excluded)
{
    Json users = Json::array();
    for (const auto& [id, name] : AccountNames) {
        // ListAccounts passes an empty id, which matches no account, and so gets them all.
        if (id != excluded)
            users.push_back(User(backend, id));
    }
    return {{"data", users}};
}

Json AppRequestsTo(const Backend& backend, const std::string& account)
{
    Json requests = Json::array();
    for (const std::string& id : backend.store.Keys(Inbox(account))) {
        // The key was listed just before, so the entry is expected to be there. Its id is the
        // store's key and not part of the stored entry, which is why it is added here.
        Json entry = backend.store.Find(Inbox(account), id).value();
        entry["id"] = id;
        entry["from"] = User(backend, entry.at("from"));
        entry["to"] = User(backend, account);
        requests.push_back(entry);
    }
    return {{"data", requests}};
}

Response ListAccounts(Backend& backend, const Request&)
{
    return UsersExcept(backend, "");
}

Response LogIn(Backend& backend, const Request& request)
{
    const std::string account = RequireAccount(TextMember(request.JsonBody(), "accountId"));
    return Json{{"accessToken", backend.IssueToken(SocialAccess, account)}, {"userId", account}};
}

Response ReadUser(Backend& backend, const Request& request)
{
    // The token is checked ahead of both branches, so reading another user needs one as well.
    const std::string caller = CallerOf(backend, request);
    if (request.Parameter("id") != "me")
        return User(backend, request.Parameter("id"));

    Json user = User(backend, caller);
    // Only the start of the field list counts: 'friends.limit(5)' brings the friends, 'id,friends'
    // does not. As the two prefixes differ, one request gets either friends or app requests.
    if (request.Query("fields").starts_with("friends"))
        user["friends"] = UsersExcept(backend, caller);
    if (request.Query("fields").starts_with("apprequests"))
        user["apprequests"] = AppRequestsTo(backend, caller);
    return user;
}

Response SendAppRequest(Backend& backend, const Request& request)
{
    const std::string caller = CallerOf(backend, request);
    const Json body = request.JsonBody();
    // All recipients get this same entry with the same time, but each copy has its own id and can
    // be deleted on its own.
    const Json entry{{"action_type", TextMember(body, "action_type")},
                     {"object", {{"id", TextMember(body, "object_id")}, {"title", TextMember(body, "title")}}},
                     {"message", TextMember(body, "message")},
                     {"data", TextMember(body, "data")},
                     {"from", caller},
                     {"created_time", ToIsoDate(backend.Now())}};
    // A body without 'to' hands a null to TextList instead of failing on the lookup.
    const auto recipients = TextList(body.value("to", Json()));
    for (const std::string& recipient : recipients)
        backend.store.Put(Inbox(RequireAccount(recipient)), UnguessableId(), entry);
    return Json{{"to", recipients}};
}

Response DeleteAppRequests(Backend& backend, const Request& request)
{
    // Ids are looked up in the caller's own inbox only, so a request sent to someone else is
    // simply not found.
    const std::string inbox = Inbox(CallerOf(backend, request));
    // One id can stand in the path, or several in the query as a JSON list such as ["a","b"]. The
    // path wins if both are given.
    const auto ids = request.parameters.contains("id") ? std::vector{request.Parameter("id")}
                                                       : TextList(Wire::ParseJson(request.Query("ids")));
    for (const std::string& id : ids)
        Require(backend.store.Remove(inbox, id), Status::NotFound, "There is no such app request");
    return Json{{"success", true}};
}

} // namespace

void AddSocialRoutes(Router& router, Backend& backend)
{
    AddRoute(router, backend, "GET", "/social/v1/accounts", ListAccounts);
    AddRoute(router, backend, "POST", "/social/v1/login", LogIn);
    AddRoute(router, backend, "GET", "/social/v1/graph/{id}", ReadUser);
    AddRoute(router, backend, "POST", "/social/v1/apprequests", SendAppRequest);
    // The two patterns without an id are for deleting by the query's list, with and without a
    // closing slash.
    for (const char* pattern : {"/social/v1/graph", "/social/v1/graph/", "/social/v1/graph/{id}"})
        AddRoute(router, backend, "DELETE", pattern, DeleteAppRequests);
}

} // namespace Server
