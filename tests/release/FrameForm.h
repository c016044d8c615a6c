#pragma once

#include <QRegularExpression>

#include <string>

/// Whether a frame's name reads as the crash reports' form: "Namespace.Class:Method.lambda",
/// "Engine.Log.Writer:operator()", "QList:operator!=", "main".
inline bool HasTheFormOfAFrame(const std::string& name)
{
    static const QRegularExpression form(
        R"(^(?!_Z)(?<scope>~?[A-Za-z_]\w*|operator(\(\)|\[\]|[<>=!+\-*/%^&|~,]+|_\w+(\[\])?))(\.(?&scope))*)"
        R"((:(?&scope)(\.(?&scope))*)?$)");
    return form.match(QString::fromStdString(name)).hasMatch();
}
