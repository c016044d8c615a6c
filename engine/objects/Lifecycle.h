#pragma once

#include "engine/objects/Behaviour.h"

#include <functional>

namespace Engine {

/// Makes the calls that behaviours count on, and destroys objects. For the engine's own use.
class Lifecycle {
public:
    static void Register(Behaviour& behaviour);
    static void Adopt(Behaviour& behaviour);
    /// Builds a template's objects, with `place` called before their bindings run; nothing is awake yet.
    static SceneObject Copy(Template* original, const QVariantMap& properties,
                            const std::function<void(QObject*)>& place);

    /// Wakes, enables or disables to match the object's activation.
    static void Refresh(Behaviour& behaviour);
    static void Refresh(SceneObject root);

    static void Update();
    static void LateUpdate();

    static void NotifyParentChanged(SceneObject root);
    static void NotifyPointerDown(SceneObject object);
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void DestroyLater(QObject* target, float delay);
    static void DestroyNow(QObject* target);
    static void DestroyDue();

    static std::vector<Behaviour*> Find(const QMetaObject& type);

private:
    static void StartNew();
    static void ForEachAwake(const std::function<void(Behaviour&)>& callback);
};

} // namespace Engine
