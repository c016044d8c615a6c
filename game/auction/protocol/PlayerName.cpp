#include "game/auction/protocol/PlayerName.h"

#include <QString>

namespace Zarvex::Protocol {

bool IsBlankName(std::string_view name)
{
    const QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (const char32_t character : text.toUcs4()) {
        const bool isFiller = character == 0x115F || character == 0x1160 || character == 0x3164 ||
                              character == 0xFFA0 || character == 0x2800;
        const auto category = QChar::category(character);
        if (!QChar::isSpace(character) && !isFiller && category != QChar::Other_Format &&
            category != QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace Zarvex::Protocol
