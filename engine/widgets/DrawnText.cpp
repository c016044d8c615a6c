/*
 * Removes each U+FE0F from its own copy of the text.
 */
#include "engine/widgets/DrawnText.h"

namespace Engine {

QString DrawnText(QString text)
{
    return text.remove(QChar(0xFE0F));
}

} // namespace Engine
