#include "engine/widgets/TextField.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/widgets/DrawnText.h"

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
    // Kept as it is drawn, since the field shows its text as it stands.
    const QString drawn = DrawnText(value);
    const QString before = std::exchange(text, characterLimit > 0 ? FirstCharacters(drawn, characterLimit) : drawn);
    // Also when the text stayed the same, so that the kit takes back a letter too many.
    Q_EMIT textChanged();
    if (text != before)
        RunLogged([this] { OnValueChanged.Raise(Text()); });
}

} // namespace Engine
