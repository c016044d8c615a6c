#pragma once

#include <cstddef>
#include <string_view>

namespace Zarvex::Protocol {

/// A name's letters are counted as the player sees them, and a letter may carry any number of marks, so its size
/// has a bound of its own: ten of the longest emoji that the colour face draws as one, a family of four with their
/// skin tones at 41 bytes, fit.
constexpr std::size_t LongestNameBytes = 440;

/// Why a name cannot stand as the name that the other players see.
enum class NameFault {
    None,
    /// Nothing but blanks, marks with nothing to sit on, format and control characters, default-ignorables and the
    /// fillers that draw as blanks: it would show as no name at all.
    Blank,
    /// Something of it would show as a box or not at all: a letter that no face of the game draws or shapes, one that
    /// is unassigned, for private use or a control, a mark with no letter before it, or a keycap.
    Undrawable,
    /// Longer than LongestNameBytes.
    TooLong,
};

/// The one rule of what a name may hold, for the name editor, the server and the room alike.
NameFault CheckName(std::string_view name);

/// Whether a name may hold this letter at all: the game's faces draw it, or it is one that draws nothing by itself
/// (a blank, a joiner, a selector, a mark). Which letters the faces draw is known here, and a test walks them all.
bool MayHoldLetter(char32_t letter);

} // namespace Zarvex::Protocol
