#include "game/core/social/FacebookClient.h"
#include "game/core/social/PhotoDownloader.h"
#include "game/core/tests/CoreTest.h"

namespace Zarvex {
namespace {

using Photos = CoreTest;

TEST_F(Photos, OneAddressIsDownloadedOnceUnlessThatFailed)
{
    const auto photos = Service<PhotoDownloader>();
    const std::string address = GetServer().HttpUrl() + "/pictures/ada.png";
    Answer("/pictures/", 503);
    EXPECT_THROW(Await(photos->Get(address)), std::runtime_error);
    Answer("/pictures/", 200, "no picture");
    EXPECT_THROW(Await(photos->Get(address)), std::runtime_error);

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
    for (const char* address : {"default", "", "file:///etc/http", "httpx://host/a.png"})
        EXPECT_EQ(Service<PhotoDownloader>()->Get(address).Result(), guest) << address;
}

} // namespace
} // namespace Zarvex
