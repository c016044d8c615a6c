#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

namespace Engine {

/// How a scene calls a behaviour's Q_INVOKABLE, since an exception must never pass through QML.
///
/// Inside a Button it is made on a click, inside an AnimatorState at its time, and anywhere by `invoke()`.
class Call : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER target REQUIRED)
    Q_PROPERTY(QString method MEMBER method REQUIRED)
    /// For a method with one parameter.
    Q_PROPERTY(QVariant argument MEMBER argument)
    /// Seconds into an animator's state.
    Q_PROPERTY(double at MEMBER at)

public:
    Q_INVOKABLE void invoke();

    double At() const { return at; }

private:
    void classBegin() override {}
    void componentComplete() override;
    QMetaMethod FindMethod() const;

    QPointer<QObject> target;
    QString method;
    QVariant argument;
    double at = 0;
};

} // namespace Engine
