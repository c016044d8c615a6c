/*
 * Looks languages up in one fixed table: by English name to match the device's setting, by code to
 * find an entry's own place. The table lasts for the whole run, so the span and the pointer that
 * are handed out stay valid.
 */
#include "modules/localization/LocalizationCultureInfo.h"

#include "engine/device/Device.h"

#include <algorithm>

namespace VNCore {

// An entry's index is what KestrelLangType returns, Afrikaans being 0 and English 10, so inserting
// or reordering entries changes the numbers of those behind.
constexpr LocalizationCultureInfo Cultures[]{
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-Hans"},
    {"ChineseTraditional", "zh-Hant"},
};

std::span<const LocalizationCultureInfo> LocalizationCultureInfo::AllCultureInfos()
{
    return Cultures;
}

const LocalizationCultureInfo* LocalizationCultureInfo::Current()
{
    // The device's setting is compared with FullName, so "French" finds an entry and "fr" does
    // not.
    const auto found =
        std::ranges::find(Cultures, Engine::Device::SystemLanguage(), &LocalizationCultureInfo::FullName);
    return found == std::end(Cultures) ? nullptr : found;
}

int LocalizationCultureInfo::KestrelLangType() const
{
    // Searching by code lets a copy of an entry find its place too. A code that is not in the
    // table gives the table's length.
    return int(std::ranges::find(Cultures, Name, &LocalizationCultureInfo::Name) - Cultures);
}

QLocale LocalizationCultureInfo::CultureInfo() const
{
    return QLocale(QString::fromLatin1(Name.data(), qsizetype(Name.size())));
}

} // namespace VNCore
