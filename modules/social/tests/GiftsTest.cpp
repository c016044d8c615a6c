/*
 * Plays gifts, wishes and invitations between accounts through the social dialogs, with the local
 * server holding the requests. A test acts as one account, then restarts as another to see what
 * arrived, and checks the recorded transactions along the way. The last two tests cover odd server
 * replies and what shared lists hold after a shutdown.
 */
#include "modules/social/ISocialNetwork.h"
#include "modules/tests/ModulesTest.h"

namespace VNCore {
namespace {

using enum VNSocialRequest::RequestType;
using testing::ElementsAre;

class Gifts : public ModulesTest {
protected:
    static ISocialNetwork& Social() { return *VNApp::Social(); }

    // Moves to a data folder of its own before starting again, so the new account meets nothing
    // that the former one stored on the device. The requests on the server outlive the restart,
    // which is how the second account gets them.
    void BecomeAccount(const std::string& account)
    {
        options.dataFolder /= account;
        Start();
        LogInAs(account);
    }

    std::vector<VNSocialRequest> Inbox(VNSocialRequest::RequestType type)
    {
        // Relies on the map having a list for each type, also for one without requests; at() would
        // throw otherwise.
        return Await(Social().FetchSocialRequests())->at(type);
    }

    // The task must have been started by the caller, so that its dialog is there to be tapped.
    // Awaiting before the tap would wait for an answer that nobody gives.
    bool Confirm(const Task<bool>& dialog)
    {
        Tap("socialRequestConfirm");
        return Await(dialog);
    }

    /// Each as "type from to product".
    static std::vector<std::string> Transactions()
    {
        std::vector<std::string> lines;
        for (const Json& event : RecordedAnalytics::Events("vn_facebook_transaction")) {
            const auto text = [&](const char* key) { return event.at(key).get<std::string>(); };
            lines.push_back(fmt::format("{} {} {} {}", text("fb_transaction_type"), text("fb_from_id"),
                                        text("fb_to_id"), text("product_name")));
        }
        return lines;
    }

    // The quotes and the ampersand in the data show that it survives the way through query and
    // JSON unchanged.
    const Gift gem{.message = "Enjoy!", .objectId = "gem", .data = "\"x\" & y", .title = "A gem"};
};

TEST_F(Gifts, AGiftIsSentToThePickedFriendsAndClaimedOnce)
{
    // Nobody is logged in yet, so the call ends without a tap and leaves one log line.
    EXPECT_FALSE(Await(Social().SendGift(gem)));
    EXPECT_EQ(CountLogged("Error sending gift: facebook not available."), 1);

    LogInAs("1001");
    const auto cancelled = Social().SendGift(gem);
    Tap("socialAccount1002");
    Tap("socialRequestCancel");
    EXPECT_FALSE(Await(cancelled));

    const auto sent = Social().SendGift(gem);
    // Tapping 1004 a second time takes it out of the selection again, so only 1002 and 1003 get
    // the gift.
    for (const char* row : {"socialAccount1004", "socialAccount1002", "socialAccount1003", "socialAccount1004"})
        Tap(row);
    EXPECT_TRUE(Confirm(sent));
    EXPECT_THAT(Transactions(), ElementsAre("send gem 1001 1002", "send gem 1001 1003"));

    BecomeAccount("1002");
    const auto gifts = Inbox(SEND);
    ASSERT_EQ(gifts.size(), 1);
    EXPECT_EQ(gifts[0].from.Name, "Alex Rivers");
    EXPECT_EQ(gifts[0].requestData, gem.data);
    // The created time is in the device's zone and has to be turned into UTC before it is compared
    // with the clock.
    EXPECT_LT(Now() - gifts[0].createdTime.ToUtc(), std::chrono::minutes(1));

    // A received gift is no wish, so it cannot be answered with another gift.
    EXPECT_FALSE(Await(Social().AcceptSolicitation(gifts[0], gem)));
    EXPECT_TRUE(Await(Social().ClaimGift(gifts[0])));
    // The caller still holds its copy of the request, yet a second claim is refused and adds no
    // transaction.
    EXPECT_FALSE(Await(Social().ClaimGift(gifts[0])));
    EXPECT_THAT(Transactions(), ElementsAre("claim gem 1001 1002"));
    EXPECT_EQ(Inbox(SEND).size(), 0);

    Await(Social().Logout());
    EXPECT_FALSE(Social().CachedRequests());
}

TEST_F(Gifts, AWishCannotBeClaimedButIsAnsweredWithAGift)
{
    LogInAs("1001");
    EXPECT_TRUE(Confirm(Social().AskForGiftToUser(gem, {{.Id = "1003"}})));

    BecomeAccount("1003");
    EXPECT_FALSE(Await(Social().ClaimGift(Inbox(ASKFOR))));
    EXPECT_TRUE(Confirm(Social().AcceptSolicitation(Inbox(ASKFOR), gem)));
    // One answer makes two records: the gift goes from 1003 to 1001, while the acceptance keeps
    // the direction of the wish, 1001 to 1003.
    EXPECT_THAT(Transactions(), ElementsAre("send gem 1003 1001", "accept gem 1001 1003"));
    EXPECT_EQ(Inbox(ASKFOR).size(), 0);
}

TEST_F(Gifts, UnknownRequestsAreDeletedAndIdsCannotChangeTheQuery)
{
    LogInAs("1001");
    StepFor(1);
    // Forgets the requests made so far, so that the lookups by position and count below see only
    // what follows.
    GetServer().ClearRequests();
    // The first entry has an unknown type because of its capital S, and the second has no sender;
    // both are dropped and deleted on the server. The third is kept although its time cannot be
    // read.
    GetServer().Inject({.path = "/graph/me", .status = 200, .body = R"({"apprequests": {"data": [
        {"id": "../me?a", "action_type": "Send", "from": {"id": "1002"}},
        {"id": "orphan", "action_type": "send"},
        {"id": "a\"&b", "action_type": "invite", "from": {"id": "1002"}, "created_time": "soon"}]}})"});
    const auto invitations = Inbox(INVITE);
    EXPECT_EQ(Social().CachedRequests()->at(SEND).size() + Social().CachedRequests()->at(OTHER).size(), 0);
    Step(3);
    // The id is percent-encoded into a single path segment. Left as it is, "../me?a" would lead to
    // another path and start a query.
    EXPECT_EQ(GetServer().Requests("/graph/..%2Fme%3Fa").at(0).method, "DELETE");
    EXPECT_EQ(GetServer().Requests("/graph/orphan").size(), 1);

    Await(Social().DeleteRequest(invitations));
    // Several ids go out as one JSON array, in which the quote is escaped and the ampersand does
    // not split the query.
    EXPECT_EQ(GetServer().Requests("/graph").back().Query("ids"), R"([ "a\"&b" ])");

    // This reply makes the fetch fail. The result is then a null pointer, and the lists cached
    // earlier are gone as well.
    GetServer().Inject({.path = "/graph/me"});
    EXPECT_FALSE(Await(Social().FetchSocialRequests()));
    EXPECT_FALSE(Social().CachedRequests());
}

TEST_F(Gifts, AShutdownEmptiesWhatCallersStillHold)
{
    LogInAs("1001");
    const FriendList friends = Await(Social().GetFriends());
    const SocialRequests requests = Await(Social().FetchSocialRequests());
    // There is an entry for each of the four types, whether or not it has requests.
    ASSERT_EQ(requests->size(), 4);

    VNApp::Shutdown();
    // The pointers stay valid, but the containers that they share with the library have been
    // emptied.
    EXPECT_TRUE(friends->empty());
    EXPECT_TRUE(requests->empty());
}

} // namespace
} // namespace VNCore
