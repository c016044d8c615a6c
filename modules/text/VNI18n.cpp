/*
 * Loads one table of texts when its object awakes and swaps the keys shown by labels for those
 * texts. The translators reach the table through the static instance, so it has to awake before
 * they are enabled; until then they get their keys back.
 */
#include "modules/text/VNI18n.h"

#include "engine/core/RunState.h"
#include "engine/widgets/Label.h"
#include "framework/storage/ObjectJson.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/Utils.h"

namespace VNCore {

QPointer<VNI18n>& VNI18n::instance()
{
    return RunState<QPointer<VNI18n>>();
}

std::string VNI18n::GetText(const std::string& localeKey)
{
    const VNI18n* table = instance();
    // The pointer turns null when the table's object is destroyed, and the key is then the answer,
    // as it is for an unknown text.
    return table && table->strings.contains(localeKey) ? table->strings.at(localeKey) : localeKey;
}

void VNI18n::Awake()
{
    // Set before loading, so a table whose file cannot be read still takes the place of the former
    // one and answers with keys.
    instance() = this;
    LoadStrings();
}

void VNI18n::LoadStrings()
{
    const std::string file = fmt::format("Strings/{}/Strings.json", locale.toStdString());
    try {
        const Json table = ReadObjectJson(Utils::ReadFileInStreamingAssets(file));
        // Checked before the loop, so a file of another shape adds no entries.
        ObjectJson::Require(table.is_object(), table, "an object");
        // A value that is no string is kept as its text, so the number 3 is shown as "3".
        for (const auto& [key, text] : table.items())
            strings[key] = text.is_string() ? text.get<std::string>() : ToText(text);
    } catch (const std::runtime_error& error) {
        Extensions::LogError(this, "Cannot load {0}: {1}", file, error);
    }
}

void VNI18nTextTranslator::OnEnable()
{
    // The text overwrites the key in the label. When enabled again, the translation itself is
    // looked up, and it stays unless it happens to be a key too.
    try {
        if (textMesh) {
            const std::string key = Object().Property("text").toString().toStdString();
            Object().SetProperty("text", QString::fromStdString(VNI18n::GetText(key)));
        } else if (Label* label = Get<Label>()) {
            label->SetText(VNI18n::GetText(label->Text()));
        }
    } catch (const std::exception& error) {
        VNDebug::LogError(fmt::format("VNI18nTextTranslator. {}", error.what()));
    }
}

} // namespace VNCore
