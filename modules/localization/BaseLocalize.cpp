/*
 * Holds a key with its substitution values and has the derived class show the text when the key,
 * the values or the language change. Every path ends in Show, which does nothing while the key is
 * empty.
 */
#include "modules/localization/BaseLocalize.h"

#include "modules/localization/Localization.h"

namespace VNCore {

void BaseLocalize::SetKey(std::string value)
{
    key = std::move(value);
    Show({});
}

void BaseLocalize::InsertValues(const std::vector<std::string>& multipleValues)
{
    // Values are appended, so call ClearValues first to replace the earlier ones.
    substitutionValues.insert(substitutionValues.end(), multipleValues.begin(), multipleValues.end());
    Refresh();
}

void BaseLocalize::ClearValues()
{
    substitutionValues.clear();
    Refresh();
}

void BaseLocalize::Awake()
{
    isAwake = true;
    Localization::OnLocalizationLanguageChange().Add(this, &BaseLocalize::Refresh);
    Refresh();
}

void BaseLocalize::Refresh()
{
    Show(substitutionValues);
}

void BaseLocalize::SetQtKey(const QString& value)
{
    key = value.toStdString();
    // While the scene is being built the widget may not exist yet.
    if (isAwake)
        RunLogged([this] { Refresh(); });
}

void BaseLocalize::Show(const std::vector<std::string>& values)
{
    if (!key.empty())
        Localize(Localization::Get(key), values);
}

} // namespace VNCore
