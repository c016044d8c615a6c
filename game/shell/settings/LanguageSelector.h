#pragma once

#include <string>
#include <vector>

/// Steps through the game's languages.
namespace Zarvex::LanguageSelector {

/// Changes to the neighbour of a language in the list, wrapping at both ends, and yields GetCurrentLanguage.
std::string OnLanguageSelectorChanged(int increment, int languageSelectorIndex,
                                      const std::vector<std::string>& languagesList);
/// What the current language calls itself.
std::string GetCurrentLanguage();

} // namespace Zarvex::LanguageSelector
