/*
 * Makes a neighbouring language current and returns its own name for the caller to display.
 */
#include "game/shell/settings/LanguageSelector.h"

#include "game/core/Zarvex.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

std::string LanguageSelector::OnLanguageSelectorChanged(int increment, int languageSelectorIndex,
                                                        const std::vector<std::string>& languagesList)
{
    const int last = int(languagesList.size()) - 1;
    // With three languages, 2 + 1 passes the last index and becomes 0, and 0 - 1 becomes 2.
    int index = languageSelectorIndex + increment;
    if (index > last)
        index = 0;
    else if (index < 0)
        index = last;

    // An empty list throws here, whichever way the step goes.
    Localization::SetCurrentLanguage(languagesList.at(std::size_t(index)));
    return GetCurrentLanguage();
}

std::string LanguageSelector::GetCurrentLanguage()
{
    return Localization::Get("Language");
}

} // namespace Zarvex
