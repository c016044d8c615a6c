#pragma once

#include "engine/widgets/Widget.h"

#include <QColor>

namespace Engine {

/// A text. It is shown as it stands unless it is set as markup.
class Label : public Engine::Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ QtText WRITE SetQtText NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    /// The plain text as the kit draws it (see DrawnText).
    Q_PROPERTY(QString shownText READ ShownText NOTIFY textChanged)
    /// The markup in Qt's own form; empty for plain text.
    Q_PROPERTY(QString styledText MEMBER styledText NOTIFY textChanged)

public:
    /// Without any tags.
    std::string Text() const { return text.toStdString(); }
    void SetText(std::string_view value);
    /// For our own texts only, which may hold <b>, <i> and <color=#rrggbb>. Anything else in it stays text.
    /// The values fill its placeholders {0}, {1} and so on, and are never read as markup.
    void SetMarkup(std::string_view markup, const std::vector<std::string>& values = {});

    QColor Color() const { return color; }
    void SetColor(QColor value) { Change(color, value, &Label::colorChanged); }

Q_SIGNALS:
    void textChanged();
    void colorChanged();

private:
    QString QtText() const { return text; }
    QString ShownText() const;
    void SetQtText(const QString& value) { Show(value, {}); }
    void Show(const QString& plain, const QString& styled);

    QString text;
    QString styledText;
    QColor color;
};

} // namespace Engine
