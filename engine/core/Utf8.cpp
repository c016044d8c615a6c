/*
 * Cuts a text at grapheme boundaries; UTF-8 text is converted to UTF-16, cut there and converted
 * back.
 */
#include "engine/core/Utf8.h"

#include <QTextBoundaryFinder>

namespace Engine {

QString FirstCharacters(QStringView text, int count)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (; count > 0 && end < text.size(); --count) {
        const qsizetype next = letters.toNextBoundary();
        // Past the last boundary the finder gives -1, and the whole text is kept.
        end = next < 0 ? text.size() : next;
    }
    return text.first(end).toString();
}

std::string FirstCharacters(std::string_view text, int count)
{
    return FirstCharacters(QString::fromUtf8(text.data(), qsizetype(text.size())), count).toStdString();
}

} // namespace Engine
