#pragma once

#include <string>

namespace Zarvex {

inline constexpr auto ButtonSound = "sfx_button_select";

/// Plays any variation of a sound, beside whatever plays already.
void PlaySound(const std::string& name);

} // namespace Zarvex
