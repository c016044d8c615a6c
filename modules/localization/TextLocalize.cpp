/*
 * Writes a localized text and its values into a label, which is found on first use and then kept.
 */
#include "modules/localization/TextLocalize.h"

namespace VNCore {

void TextLocalize::Localize(const std::string& value, const std::vector<std::string>& values)
{
    if (!text)
        text = Object().GetInChildren<Label>(Search::IncludeInactive);
    if (text)
        text->SetMarkup(value, values);
}

} // namespace VNCore
