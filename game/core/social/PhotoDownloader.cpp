/*
 * Serves player pictures from a map of download tasks keyed by address, so callers that ask for
 * the same address share one task, whether it is running or done.
 */
#include "game/core/social/PhotoDownloader.h"

#include "engine/net/Http.h"

namespace Zarvex {

constexpr double DownloadTimeoutSeconds = 30;

Task<Image> PhotoDownloader::Get(const std::string& photoUrl)
{
    if (!photoUrl.starts_with("http://") && !photoUrl.starts_with("https://"))
        return Promise<Image>::Resolved(Image::Load(GuestPicture));

    Task<Image>& download = downloads[photoUrl];
    // An address seen for the first time has an empty task. A failed one is replaced, so an error
    // is not kept.
    if (!download || download.Failed())
        download = DownloadTextureFromUrl(photoUrl);
    return download;
}

Task<Image> PhotoDownloader::DownloadTextureFromUrl(std::string photoUrl)
{
    const HttpResponse response = co_await Http::Send({.url = std::move(photoUrl), .timeout = DownloadTimeoutSeconds});
    if (!response.IsSuccess())
        throw std::runtime_error("A player's picture could not be downloaded: " + response.error);

    const Image picture = Image::Decode(response.body);
    // Thrown so that the task counts as failed and the next Get downloads again.
    if (!picture)
        throw std::runtime_error("A player's picture could not be decoded");
    co_return picture;
}

} // namespace Zarvex
