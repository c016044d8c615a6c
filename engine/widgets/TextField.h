#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// One line of text that the player types.
class TextField : public Engine::Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextFieldBase)
    Q_PROPERTY(QString text READ QtText WRITE SetQtText NOTIFY textChanged)
    /// In letters as the player sees them (see FirstCharacters); 0 is no limit.
    Q_PROPERTY(int characterLimit MEMBER characterLimit)

public:
    std::string Text() const { return text.toStdString(); }
    void SetText(std::string_view value) { SetQtText(QString::fromUtf8(value.data(), qsizetype(value.size()))); }
    void SetCharacterLimit(int limit);
    /// Gives the field the keyboard.
    void Focus() { Q_EMIT focusRequested(); }

    /// For the kit, when the player presses Enter.
    Q_INVOKABLE void submit();

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmit;

Q_SIGNALS:
    void textChanged();
    void focusRequested();

private:
    QString QtText() const { return text; }
    void SetQtText(const QString& value);

    QString text;
    int characterLimit = 0;
};

} // namespace Engine
