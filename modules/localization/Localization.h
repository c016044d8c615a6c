#pragma once

#include "engine/core/Json.h"
#include "framework/VNCore.h"

#include <string>
#include <string_view>
#include <vector>

/// Turns text keys into the player's language, and remembers which language that is.
/// Texts are JSON of the form {language: {key: text}}. Where two sources define a text, the first one loaded wins.
namespace VNCore::Localization {

constexpr std::string_view DEFAULT_LOCALIZATION_PATH = "Localization/General";

/// Loads the resource at the path or, for a folder, all resources in it. Does nothing a second time.
void Init(std::string_view path = DEFAULT_LOCALIZATION_PATH);
void InitFromStrings(const Json& localizationStrings);
bool IsInit();
/// Returns to the state before Init.
void Dispose();

void AddLocalizationStrings(const Json& newLocalizationStrings);
/// Takes {key: text}.
void AddLocalizationStringsToCurrentLanguage(const Json& newLocalizationStrings);

/// No other language fills in for a missing text: it is logged, and reads as empty or, in debug builds, as the red key.
std::string Get(const std::string& key);
/// Fills the text's placeholders {0}, {1} and so on.
std::string GetAndFormat(const std::string& key, const std::vector<std::string>& args);
bool Contains(const std::string& key);

/// The stored language, else the device's, else English.
std::string CurrentLanguage();
/// A language without texts is ignored.
void SetCurrentLanguage(const std::string& language);
/// In the order of loading.
std::vector<std::string> Languages();
/// Those of the first language.
std::vector<std::string> Keys();

/// Raised with the old and the new language, even when they are the same.
Event<const std::string&, const std::string&>& OnLocalizationLanguageChange();

} // namespace VNCore::Localization
