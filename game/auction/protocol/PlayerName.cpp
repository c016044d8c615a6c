#include "game/auction/protocol/PlayerName.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <ranges>

namespace Zarvex::Protocol {
namespace {

struct Span {
    char32_t first;
    char32_t last;
};

/// The assigned letters that none of the game's faces draws, found by laying every assigned letter out in the kit's
/// type: letters newer than the faces, and Thaana, whose face has no shaping tables that the toolkit accepts, so that
/// it draws every Thaana letter as a box. A span may run over unassigned letters, which are refused anyway.
constexpr auto UndrawnLetters = std::to_array<Span>({
    {0x05EF, 0x05EF},   {0x061D, 0x061D},   {0x0780, 0x07B1},   {0x0860, 0x089F},   {0x08B5, 0x08B5},
    {0x08BF, 0x08D2},   {0x0B55, 0x0B55},   {0x0C3C, 0x0C3C},   {0x0C5D, 0x0C5D},   {0x0CDD, 0x0CDD},
    {0x170D, 0x170D},   {0x1715, 0x171F},   {0x1AC1, 0x1ACE},   {0x1B4C, 0x1B4C},   {0x1B7D, 0x1B7E},
    {0x1CFA, 0x1CFA},   {0x1DFA, 0x1DFA},   {0x20C0, 0x20C0},   {0x2C2F, 0x2C2F},   {0x2C5F, 0x2C5F},
    {0x2E53, 0x2E5D},   {0x302A, 0x302F},   {0x312F, 0x312F},   {0x31BB, 0x31BF},   {0x32FF, 0x32FF},
    {0x4DB6, 0x4DBF},   {0x9FEB, 0x9FFF},   {0xA7C0, 0xA7C1},   {0xA7D0, 0xA7F4},   {0xFBC2, 0xFBC2},
    {0xFD40, 0xFD4F},   {0xFDCF, 0xFDCF},   {0xFDFE, 0xFDFF},   {0xFFFC, 0xFFFC},   {0x10570, 0x105BC},
    {0x10780, 0x107BA}, {0x10F70, 0x10FCB}, {0x11070, 0x11075}, {0x110C2, 0x110C2}, {0x11147, 0x11147},
    {0x116B9, 0x116B9}, {0x11740, 0x11746}, {0x11900, 0x119E4}, {0x11AB0, 0x11ABF}, {0x11EE0, 0x11FB0},
    {0x12F90, 0x12FF2}, {0x13430, 0x13438}, {0x16A70, 0x16AC9}, {0x16FE2, 0x16FF1}, {0x18AF3, 0x1AFFE},
    {0x1B11F, 0x1B167}, {0x1CF00, 0x1CFC3}, {0x1D1E9, 0x1D1EA}, {0x1DF00, 0x1DF1E}, {0x1E290, 0x1E2AE},
    {0x1E7E0, 0x1E7FE}, {0x1ED01, 0x1ED3D}, {0x1F10D, 0x1F10F}, {0x1F16D, 0x1F16F}, {0x1F1AD, 0x1F1AD},
    {0x1F260, 0x1F265}, {0x1F900, 0x1F90B}, {0x2A6D7, 0x2A6DF}, {0x2B735, 0x2B738}, {0x30000, 0x3134A},
});

/// The combining keycap: the colour face holds the keycaps, but the toolkit draws the digit under it in the body
/// face, apart from the keycap, and a text field cannot be told otherwise.
constexpr char32_t Keycap = 0x20E3;

/// Letters that draw nothing although the type of text they are would let them: the Hangul and braille fillers and
/// the rest of the default-ignorables that are not already marks or format characters.
bool IsFiller(char32_t letter)
{
    return letter == 0x115F || letter == 0x1160 || letter == 0x3164 || letter == 0xFFA0 || letter == 0x2800 ||
           (letter >= 0xFFF0 && letter <= 0xFFF8);
}

bool IsMark(char32_t letter)
{
    const auto category = QChar::category(letter);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

/// Blanks, marks, format and control characters, default-ignorables and fillers: none of these shows by itself.
bool ShowsNothingAlone(char32_t letter)
{
    const auto category = QChar::category(letter);
    return IsFiller(letter) || IsMark(letter) || QChar::isSpace(letter) || category == QChar::Separator_Space ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
           category == QChar::Other_Format || category == QChar::Other_Control;
}

} // namespace

bool MayHoldLetter(char32_t letter)
{
    switch (QChar::category(letter)) {
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    const auto undrawn = std::ranges::upper_bound(UndrawnLetters, letter, {}, &Span::first);
    return letter != Keycap && (undrawn == UndrawnLetters.begin() || std::prev(undrawn)->last < letter);
}

NameFault CheckName(std::string_view name)
{
    if (name.size() > LongestNameBytes)
        return NameFault::TooLong;
    const QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const std::u32string letters = text.toStdU32String();
    if (std::ranges::all_of(letters, ShowsNothingAlone))
        return NameFault::Blank;
    if (!std::ranges::all_of(letters, MayHoldLetter))
        return NameFault::Undrawable;

    // A mark sits on the letter that begins its cluster; with none there it draws on a dotted circle, or nowhere.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = clusters.toNextBoundary(); end > start;
         start = end, end = clusters.toNextBoundary()) {
        const std::u32string cluster = text.sliced(start, end - start).toStdU32String();
        if (ShowsNothingAlone(cluster.front()) && std::ranges::any_of(cluster, IsMark))
            return NameFault::Undrawable;
    }
    return NameFault::None;
}

} // namespace Zarvex::Protocol
