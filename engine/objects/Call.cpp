#include "engine/objects/Call.h"

#include "engine/core/Log.h"

#include <QQmlInfo>

namespace Engine {

void Call::invoke()
{
    const QMetaMethod found = FindMethod();
    if (!found.isValid())
        return;

    QVariant value = argument;
    if (value.isValid())
        value.convert(found.parameterMetaType(0));
    RunLogged([&] {
        found.invoke(target,
                     value.isValid() ? QGenericArgument(value.typeName(), value.constData()) : QGenericArgument());
    });
}

void Call::componentComplete()
{
    if (!FindMethod().isValid())
        qmlWarning(this) << "the target has no invokable" << method << "that takes these arguments";
}

QMetaMethod Call::FindMethod() const
{
    const QMetaObject* type = target ? target->metaObject() : nullptr;
    for (int i = type ? type->methodCount() : 0; i-- > 0;) {
        const QMetaMethod candidate = type->method(i);
        if (candidate.name() == method.toLatin1() && candidate.parameterCount() == int(argument.isValid()))
            return candidate;
    }
    return {};
}

} // namespace Engine
