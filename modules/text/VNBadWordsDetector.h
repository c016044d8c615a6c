#pragma once

#include <QRegularExpression>

#include <string>
#include <vector>

namespace VNCore {

/// Finds forbidden words inside a text, also when look-alike characters stand in for their letters.
class VNBadWordsDetector {
public:
    static constexpr auto BLACKLIST_FILENAME = "BadWordsList";

    /// Forbids the words of the resource; nothing, after an error line, when that is missing or unreadable.
    VNBadWordsDetector();
    /// A character without look-alikes keeps the meaning that it has in a regular expression.
    explicit VNBadWordsDetector(const std::vector<std::string>& blackList);

    /// Throws FormatException when it comes to a forbidden word that is no valid expression.
    bool IsBadWord(const std::string& word) const;

private:
    std::vector<QRegularExpression> patterns;
};

} // namespace VNCore
