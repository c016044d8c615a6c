#include "engine/core/Utf8.h"

namespace Engine {

std::string FirstCharacters(std::string_view text, int count)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool beginsCharacter = (text[at] & 0xC0) != 0x80;
        if (beginsCharacter && count-- <= 0)
            return std::string(text.substr(0, at));
    }
    return std::string(text);
}

} // namespace Engine
