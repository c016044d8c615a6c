#pragma once

#include "game/core/Zarvex.h"

namespace VNCore {
class VNAudioHandle;
}

namespace Zarvex {

/// Keeps one loop of background music playing at a time.
class BgmManager {
public:
    static constexpr auto MenuMusic = "mus_zarvex_menu_loop";
    static constexpr auto GameplayMusic = "mus_zarvex_gameplay_loop";

    /// A loop that already plays goes on undisturbed.
    void PlayBgm(const std::string& bgmKey);

private:
    std::shared_ptr<VNAudioHandle> currentBgm;
};

} // namespace Zarvex
