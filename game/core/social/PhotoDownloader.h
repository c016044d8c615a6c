#pragma once

#include "engine/device/Image.h"
#include "game/core/Zarvex.h"

#include <map>

namespace Zarvex {

/// Turns players' picture addresses into images, each downloaded once in a run.
class PhotoDownloader {
public:
    static constexpr auto GuestPicture = "PlayerPhotos/img_guest";

    /// The guest picture for anything but a web address. Fails when the download does; the next call tries again.
    Task<Image> Get(const std::string& photoUrl);
    static Task<Image> DownloadTextureFromUrl(std::string photoUrl);

private:
    /// Running and finished.
    std::map<std::string, Task<Image>> downloads;
};

} // namespace Zarvex
