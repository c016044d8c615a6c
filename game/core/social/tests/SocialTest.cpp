/*
 * Runs the photo downloader and the Facebook client against the test server and the social SDK.
 * The photo tests queue answers with Answer, then count the requests that reached the server.
 * Where a client test needs a logged-in player, LogIn taps through the SDK's buttons first, and
 * the test then looks at names, friends, signals or the account.
 */
#include "game/core/backend/GameApiClient.h"
#include "game/core/social/FacebookClient.h"
#include "game/core/social/PhotoDownloader.h"
#include "game/core/tests/CoreTest.h"
#include "platform/Sdk.h"
#include "platform/social/SocialSdk.h"

namespace Zarvex {
namespace {

using Photos = CoreTest;

TEST_F(Photos, OneAddressIsDownloadedOnceUnlessThatFailed)
{
    const auto photos = Service<PhotoDownloader>();
    const std::string address = GetServer().HttpUrl() + "/pictures/ada.png";
    // An Answer serves one request by default, so the two failing downloads use up both of them
    // and the third request gets the server's own picture.
    Answer("/pictures/", 503);
    EXPECT_THROW(Await(photos->Get(address)), std::runtime_error);
    Answer("/pictures/", 200, "no picture");
    EXPECT_THROW(Await(photos->Get(address)), std::runtime_error);

    // This task is not awaited before the next Get asks for the same address, so both must share
    // one request. With the two failures before it, that makes 3.
    const Task<Image> first = photos->Get(address);
    const Image picture = Await(photos->Get(address));
    EXPECT_TRUE(picture);
    EXPECT_EQ(first.Result(), picture);
    EXPECT_EQ(photos->Get(address).Result(), picture);
    EXPECT_EQ(CountRequests("/pictures/"), 3u);
}

TEST_F(Photos, AnythingButAWebAddressIsTheGuestPicture)
{
    const Image guest = Image::Load(PhotoDownloader::GuestPicture);
    ASSERT_TRUE(guest);
    // The last two contain or begin with "http" without having that scheme, so looking for those
    // letters alone would not do.
    for (const char* address : {"default", "", "file:///etc/http", "httpx://host/a.png"})
        EXPECT_EQ(Service<PhotoDownloader>()->Get(address).Result(), guest) << address;
}

struct SocialClient : CoreTest {
    bool LogIn(std::string_view answerButton)
    {
        const Task<bool> login = Service<FacebookClient>()->Login();
        // A second login during the first must be turned down at once. This is also where the
        // error message comes from that the test below expects after a cancel.
        EXPECT_FALSE(Service<FacebookClient>()->Login().Result());
        Tap("socialAccount1002");
        Tap(answerButton);
        return Await(login);
    }
};

TEST_F(SocialClient, LogsInOnceAtATimeAndThenKnowsThePlayerAndTheirFriends)
{
    const auto client = Service<FacebookClient>();
    EXPECT_FALSE(LogIn("socialLoginCancel"));
    EXPECT_EQ(client->GetUserName(), "");
    EXPECT_EQ(client->LastErrorMessage(), FacebookClient::ALREADY_PROCESSING_ERROR);

    ASSERT_TRUE(LogIn("socialLoginConfirm"));
    EXPECT_EQ(client->GetUserName(), "Bruna Costa");
    EXPECT_EQ(Await(client->FetchUserData())->PictureUrl, client->GetUserPhotoUrl());

    GetServer().ClearRequests();
    Await(client->FetchFriends());
    StepFor(0.5);
    const auto friends = client->GetAllFriends().Result();
    EXPECT_THAT(friends, testing::Contains(testing::Field(&VNSocialUser::Name, "Alex Rivers")));

    Await(Service<GameApiClient>()->GetProfile());
    EXPECT_NE(GetServer().Requests("/v1/me").back().Header("x-vendrel-cross-app-user-id-token"), "");
}

TEST_F(SocialClient, ALogoutIsAnnouncedAndFailsWhenNobodyIsLoggedIn)
{
    const auto client = Service<FacebookClient>();
    // Heard keeps only what is dispatched during its life, so it must exist before the first
    // logout. The failed logout is announced too, hence 2 signals.
    const Heard<FacebookLogout> logouts;
    EXPECT_THROW(Await(client->Logout()), std::runtime_error);

    ASSERT_TRUE(LogIn("socialLoginConfirm"));
    Await(client->Logout());
    EXPECT_FALSE(client->IsLoggedIn());
    ASSERT_EQ(logouts.size(), 2u);
    EXPECT_TRUE(!logouts[0].success && logouts[1].success);
}

TEST_F(SocialClient, ALogoutIsAnnouncedOnTheBusThatTheClientIsGiven)
{
    /// Notes the types of the signals that it is given.
    struct NotingDispatcher : GameSignals::ISignalDispatcher {
        void Dispatch(std::type_index type, const GameSignals::Signal&) override { types.push_back(type); }

        std::vector<std::type_index> types;
    };
    const auto dispatcher = std::make_shared<NotingDispatcher>();
    const auto client = std::make_shared<FacebookClient>(dispatcher);
    EXPECT_THROW(Await(client->Logout()), std::runtime_error);
    EXPECT_THAT(dispatcher->types, testing::ElementsAre(std::type_index(typeid(FacebookLogout))));
}

TEST_F(SocialClient, APlayerWhoseSocialSessionHasLapsedKeepsTheirAccount)
{
    ASSERT_TRUE(LogIn("socialLoginConfirm"));
    const std::string id = PlayerOnServer().id;
    // Ends the session in the SDK and not through FacebookClient::Logout, so the restart meets a
    // lapsed session.
    Platform::Sdk<Platform::SocialSdk>().LogOut();

    RestartToLobby();
    EXPECT_FALSE(Service<FacebookClient>()->IsLoggedIn());
    EXPECT_EQ(PlayerOnServer().id, id);
    EXPECT_EQ(CountLogged("Login Failed!"), 0);
}

} // namespace
} // namespace Zarvex
