/*
 * Downloads a user's picture and writes users as log text, in which a missing field and an empty
 * one look the same.
 */
#include "modules/social/VNSocialUser.h"

#include "framework/web/WebRequests.h"

namespace VNCore {

/// Not a member, because the user need not outlive the download.
static Task<Image> DownloadPicture(std::string url)
{
    const HttpResponse response = co_await WebRequests::GetRequest(url, {});
    co_return WebRequests::HasError(response) ? Image() : Image::Decode(response.body);
}

Task<Image> VNSocialUser::FetchPictureTexture() const
{
    // Without a URL no request is made and the task is already resolved with an empty image, the
    // same result as after a failed download.
    return PictureUrl ? DownloadPicture(*PictureUrl) : Promise<Image>::Resolved(Image());
}

std::string VNSocialUser::ToString() const
{
    return fmt::format("[VNSocialUser: Id={0}, PictureUrl={1}, Name={2}]", Id.value_or(""), PictureUrl.value_or(""),
                       Name.value_or(""));
}

std::string VNLoginUser::ToString() const
{
    // This hides the base's version and does not override it, so a call through a VNSocialUser
    // reference writes the shorter form without UserId.
    return fmt::format("[VNLoginUser: UserId={}, Id={}, PictureUrl={}, Name={}]", UserId, Id.value_or(""),
                       PictureUrl.value_or(""), Name.value_or(""));
}

} // namespace VNCore
