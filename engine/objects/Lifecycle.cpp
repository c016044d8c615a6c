#include "engine/objects/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace Engine {
namespace {

using Behaviours = std::vector<QPointer<Behaviour>>;

struct Doomed {
    QPointer<QObject> target;
    double time;
};

struct Registry {
    Behaviours behaviours;
    std::vector<Doomed> doomed;
};

/// The behaviours that go with an object, in the order in which they were declared.
Behaviours Below(QObject* root)
{
    if (auto* behaviour = qobject_cast<Behaviour*>(root))
        return {behaviour};
    const QList<Behaviour*> found = root->findChildren<Behaviour*>();
    return {found.begin(), found.end()};
}

/// Walks by index because callbacks add behaviours, which are then visited too.
template <class F>
void ForEach(F callback)
{
    const Behaviours& behaviours = RunState<Registry>().behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (Behaviour* behaviour = behaviours[i])
            RunLogged([&] { callback(*behaviour); });
    }
}

} // namespace

void Lifecycle::Register(Behaviour& behaviour)
{
    RunState<Registry>().behaviours.emplace_back(&behaviour);
}

void Lifecycle::Adopt(Behaviour& behaviour)
{
    behaviour.componentComplete();
    Refresh(behaviour);
}

SceneObject Lifecycle::Copy(Template* original, const QVariantMap& properties,
                            const std::function<void(QObject*)>& place)
{
    if (!original)
        throw std::logic_error("The template is missing");

    QQmlContext* context = original->creationContext();
    std::unique_ptr<QObject> root;
    if (original->isReady())
        root.reset(original->beginCreate(context ? context : original->engine()->rootContext()));
    if (root) {
        QQmlEngine::setObjectOwnership(root.get(), QQmlEngine::CppOwnership);
        original->setInitialProperties(root.get(), properties);
        place(root.get());
        original->completeCreate();
    }
    if (!root || original->isError())
        throw std::runtime_error(original->errorString().trimmed().toStdString());
    return root.release();
}

void Lifecycle::Refresh(Behaviour& behaviour)
{
    using enum Behaviour::Phase;
    if (behaviour.lifePhase == Building || behaviour.lifePhase == Destroyed)
        return;

    if (behaviour.lifePhase == Built) {
        if (!behaviour.Object().IsActive())
            return;
        const QPointer alive(&behaviour);
        behaviour.lifePhase = Awake;
        RunLogged([&] { behaviour.Awake(); });
        if (!alive)
            return;
    }

    if (behaviour.isLive != behaviour.IsActiveAndEnabled()) {
        behaviour.isLive = !behaviour.isLive;
        RunLogged([&] { behaviour.isLive ? behaviour.OnEnable() : behaviour.OnDisable(); });
    }
}

void Lifecycle::Refresh(SceneObject root)
{
    for (const auto& behaviour : Below(root)) {
        if (behaviour)
            Refresh(*behaviour);
    }
}

void Lifecycle::StartNew()
{
    ForEach([](Behaviour& behaviour) {
        if (behaviour.isLive && behaviour.lifePhase == Behaviour::Phase::Awake) {
            behaviour.lifePhase = Behaviour::Phase::Started;
            behaviour.Start();
        }
    });
}

void Lifecycle::Update()
{
    std::erase(RunState<Registry>().behaviours, nullptr);
    // Scenes change `visible` too, through bindings and animations. Most frames change nothing, which is found out
    // with each 3D ancestor looked at once; a behaviour whose state changes goes the usual way, and as its handlers
    // may change anything, what was learnt is forgotten.
    SceneObject::ActivityCache known;
    ForEach([&known](Behaviour& behaviour) {
        using enum Behaviour::Phase;
        if (behaviour.lifePhase == Building || behaviour.lifePhase == Destroyed)
            return;
        const bool isActive = behaviour.Object().IsActive(known);
        const bool changes =
            behaviour.lifePhase == Built ? isActive : behaviour.isLive != (behaviour.enabled && isActive);
        if (changes) {
            Refresh(behaviour);
            known.clear();
        }
    });
    StartNew();
    ForEach([](Behaviour& behaviour) {
        if (behaviour.isLive && behaviour.lifePhase == Behaviour::Phase::Started)
            behaviour.Update();
    });
}

void Lifecycle::LateUpdate()
{
    // What was created during this frame starts before it is first drawn.
    StartNew();
    ForEach([](Behaviour& behaviour) {
        if (behaviour.isLive && behaviour.lifePhase == Behaviour::Phase::Started)
            behaviour.LateUpdate();
    });
}

void Lifecycle::NotifyParentChanged(SceneObject root)
{
    Refresh(root);
    for (const auto& behaviour : root ? Below(root) : Behaviours()) {
        if (behaviour && behaviour->isLive)
            RunLogged([&] { behaviour->OnParentChanged(); });
    }
}

void Lifecycle::NotifyPointerDown(SceneObject object)
{
    for (const auto& behaviour : Below(object)) {
        if (behaviour && behaviour->isLive && behaviour->Object() == object)
            RunLogged([&] { behaviour->OnPointerDown(); });
    }
}

void Lifecycle::ForEachAwake(const std::function<void(Behaviour&)>& callback)
{
    ForEach([&](Behaviour& behaviour) {
        if (behaviour.lifePhase == Behaviour::Phase::Awake || behaviour.lifePhase == Behaviour::Phase::Started)
            callback(behaviour);
    });
}

void Lifecycle::NotifyPause(bool paused)
{
    ForEachAwake([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused)
{
    ForEachAwake([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Lifecycle::NotifyQuit()
{
    ForEachAwake([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void Lifecycle::DestroyLater(QObject* target, float delay)
{
    if (target)
        RunState<Registry>().doomed.push_back({target, Time::Now() + delay});
}

void Lifecycle::DestroyNow(QObject* target)
{
    if (!target)
        return;

    const QPointer alive(target);
    const Behaviours behaviours = Below(target);
    Behaviours awake;
    for (const auto& behaviour : behaviours) {
        const Behaviour::Phase phase = std::exchange(behaviour->lifePhase, Behaviour::Phase::Destroyed);
        if (phase == Behaviour::Phase::Awake || phase == Behaviour::Phase::Started)
            awake.push_back(behaviour);
    }

    // Nothing is deleted until every callback has run, so each may still use the others.
    for (const auto& behaviour : awake) {
        if (behaviour && std::exchange(behaviour->isLive, false))
            RunLogged([&] { behaviour->OnDisable(); });
    }
    for (const auto& behaviour : awake) {
        if (behaviour)
            RunLogged([&] { behaviour->OnDestroy(); });
    }
    for (const auto& behaviour : behaviours) {
        if (behaviour)
            behaviour->EndLifetime();
    }
    delete alive;
}

void Lifecycle::DestroyDue()
{
    std::vector<Doomed>& doomed = RunState<Registry>().doomed;
    // Destroying one object may doom others.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].time <= Time::Now())
            DestroyNow(doomed[i].target);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

std::vector<Behaviour*> Lifecycle::Find(const QMetaObject& type)
{
    std::vector<Behaviour*> found;
    for (Behaviour* behaviour : RunState<Registry>().behaviours) {
        if (type.cast(behaviour) && behaviour->lifePhase != Behaviour::Phase::Destroyed &&
            behaviour->Object().IsActive())
            found.push_back(behaviour);
    }
    return found;
}

std::vector<Behaviour*> Detail::FindBehaviours(const QMetaObject& type)
{
    return Lifecycle::Find(type);
}

} // namespace Engine
