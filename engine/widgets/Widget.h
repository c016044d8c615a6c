#pragma once

#include "engine/core/Owner.h"
#include "engine/objects/SceneObject.h"

#include <QQuickItem>

namespace Engine {

/// Base of the typed handles through which code talks to the kit's QML items.
class Widget : public QQuickItem, public Owner {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SceneObject Object() { return this; }
    void SetActive(bool active) { Object().SetActive(active); }
    bool IsActive() const { return isVisible(); }

protected:
    /// Stores a value and tells the bindings when it differs.
    template <class Self, class T>
    void Change(T& field, const T& value, void (Self::*changed)())
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT(static_cast<Self*>(this)->*changed)();
    }
};

} // namespace Engine
