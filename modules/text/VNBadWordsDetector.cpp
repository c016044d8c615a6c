/*
 * Turns each forbidden word into a case-insensitive regular expression that admits look-alike
 * characters, then searches texts for them. The expressions are built once, in the constructor,
 * from a given list or from the resource. A word that gives an invalid expression is kept and only
 * reported when a search reaches it.
 */
#include "modules/text/VNBadWordsDetector.h"

#include "engine/device/Resources.h"
#include "framework/logging/VNDebug.h"
#include "framework/storage/ObjectJson.h"

#include <map>

namespace VNCore {

static std::vector<std::string> LoadBlackList()
{
    try {
        // A missing resource is read as empty text, which is no valid JSON, so it ends in the same
        // error line as a damaged one.
        return FromJson<std::vector<std::string>>(
            ReadObjectJson(Resources::LoadBytes(VNBadWordsDetector::BLACKLIST_FILENAME).value_or("")));
    } catch (const FormatException& error) {
        VNDebug::LogError(fmt::format("The list of bad words cannot be read: {}", error.what()), "VNBadWordsDetector");
        return {};
    }
}

// Replaces each letter by the class of its look-alikes: "bad" becomes "[b i3][a @][d]", which
// finds "B@D", "3ad" and "b d". The keys are lower case, so the B of "Bad" stays a plain letter
// that matches b but not 3.
static std::string GenerateRegex(const std::string& word)
{
    // These are character classes, so a blank stands in for a letter too.
    static const std::map<char, std::string_view> lookAlikes{
        {'@', "[a @]"},     {'a', "[a @]"},   {'b', "[b i3]"}, {'c', "([c ( k])"}, {'d', "[d]"},     {'e', "[e 3]"},
        {'f', "([f ph])"},  {'g', "[g 6]"},   {'h', "[h]"},    {'i', "[i l ! 1]"}, {'j', "[j]"},     {'k', "([c ( k])"},
        {'l', "[l 1 ! i]"}, {'m', "[m]"},     {'n', "[n]"},    {'o', "[o 0]"},     {'p', "[p]"},     {'q', "[q 9]"},
        {'r', "[r]"},       {'s', "[s $ 5]"}, {'t', "[t 7]"},  {'u', "[u v]"},     {'v', "[v u U]"}, {'w', "[w vv]"},
        {'x', "[x]"},       {'y', "[y]"},     {'z', "[z 2]"}};

    std::string pattern;
    for (const char character : word) {
        // The bytes of a letter outside ASCII are not in the table and pass through in order, so
        // the letter is whole again when the pattern is read as UTF-8.
        if (lookAlikes.contains(character))
            pattern += lookAlikes.at(character);
        else
            pattern += character;
    }
    return pattern;
}

VNBadWordsDetector::VNBadWordsDetector() : VNBadWordsDetector(LoadBlackList()) {}

VNBadWordsDetector::VNBadWordsDetector(const std::vector<std::string>& blackList)
{
    for (const std::string& word : blackList)
        patterns.emplace_back(QString::fromStdString(GenerateRegex(word)), QRegularExpression::CaseInsensitiveOption);
}

bool VNBadWordsDetector::IsBadWord(const std::string& word) const
{
    // The search is not anchored, so a word is also found inside a longer one, and an empty
    // forbidden word would match every text. It stops at the first hit, so an invalid expression
    // further on goes unnoticed.
    return std::ranges::any_of(patterns, [text = QString::fromStdString(word)](const QRegularExpression& pattern) {
        // An invalid expression simply matches nothing, so without this check its word would
        // silently be allowed.
        if (!pattern.isValid())
            throw FormatException(pattern.errorString().toStdString());
        return pattern.match(text).hasMatch();
    });
}

} // namespace VNCore
