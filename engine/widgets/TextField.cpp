#include "engine/widgets/TextField.h"

#include "engine/core/Log.h"

namespace Engine {

void TextField::SetCharacterLimit(int limit)
{
    characterLimit = limit;
    SetQtText(text);
}

void TextField::submit()
{
    RunLogged([this] { OnSubmit.Raise(Text()); });
}

void TextField::SetQtText(const QString& value)
{
    std::u32string characters = value.toStdU32String();
    if (characterLimit > 0)
        characters = characters.substr(0, std::size_t(characterLimit));

    const QString before = std::exchange(text, QString::fromStdU32String(characters));
    // Also when the text stayed the same, so that the kit takes back a character too many.
    Q_EMIT textChanged();
    if (text != before)
        RunLogged([this] { OnValueChanged.Raise(Text()); });
}

} // namespace Engine
