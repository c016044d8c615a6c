/*
 * Keeps a label's text in a plain and a styled form and signals when either changes. SetText
 * leaves the styled form empty, and so does SetMarkup when it finds no tag it knows. Otherwise
 * SetMarkup escapes the source, turns the escaped tags into HTML and fills in the values last.
 */
#include "engine/widgets/Label.h"

#include "engine/core/Placeholders.h"
#include "engine/widgets/DrawnText.h"

#include <QRegularExpression>

namespace Engine {

static QString Fill(const QString& text, const std::vector<std::string>& values)
{
    return values.empty() ? text : QString::fromStdString(FillPlaceholders(text.toStdString(), values));
}

// Without this a value such as "<b>" would act as a tag in the styled form instead of being shown.
static std::vector<std::string> EscapeMarkup(std::vector<std::string> values)
{
    for (std::string& value : values)
        value = QString::fromStdString(value).toHtmlEscaped().toStdString();
    return values;
}

void Label::SetText(std::string_view value)
{
    Show(QString::fromUtf8(value.data(), qsizetype(value.size())), {});
}

void Label::SetMarkup(std::string_view markup, const std::vector<std::string>& values)
{
    static const QRegularExpression Tag(R"(</?[bi]>|<color=#?\w+>|</color>)");
    static const QRegularExpression EscapedStyle("&lt;(/?[bi])&gt;");
    static const QRegularExpression EscapedRgba("&lt;color=(#[0-9a-fA-F]{6})[0-9a-fA-F]{2}&gt;");
    static const QRegularExpression EscapedColor(R"(&lt;color=(#?\w+)&gt;)");

    QString source = QString::fromUtf8(markup.data(), qsizetype(markup.size()));
    if (!source.contains(Tag))
        return Show(Fill(source, values), {});

    // The eight-digit colour goes before the general one, which would match it whole:
    // <color=#FF0000CC> becomes <font color="#FF0000">, without its alpha.
    const QString styled = source.toHtmlEscaped()
                               .replace(EscapedStyle, "<\\1>")
                               .replace(EscapedRgba, R"(<font color="\1">)")
                               .replace(EscapedColor, R"(<font color="\1">)")
                               .replace("&lt;/color&gt;", "</font>")
                               .replace('\n', "<br>");
    // Here remove changes source itself, so styled has to be built before.
    Show(Fill(source.remove(Tag), values), Fill(styled, EscapeMarkup(values)));
}

QString Label::ShownText() const
{
    return DrawnText(text);
}

void Label::Show(const QString& plain, const QString& styled)
{
    if (text == plain && styledText == styled)
        return;
    text = plain;
    styledText = styled;
    Q_EMIT textChanged();
}

} // namespace Engine
