#pragma once

#include <QRegularExpression>

#include <string>

/// Whether a frame's name reads as the crash reports' form: "Namespace.Class:Method.lambda",
/// "Engine.Log.Writer:operator()", "QList:operator!=", "main". The form says nothing of where the words came from:
/// frame_names also holds each scope to the words of the function's own name.
inline bool HasTheFormOfAFrame(const std::string& name)
{
    static const QRegularExpression form(
        R"(^(?!_Z)(?<scope>~?[A-Za-z_]\w*|operator(\(\)|\[\]|[<>=!+\-*/%^&|~,]+|_\w+(\[\])?))(\.(?&scope))*)"
        R"((:(?&scope)(\.(?&scope))*)?$)");
    return form.match(QString::fromStdString(name)).hasMatch();
}
