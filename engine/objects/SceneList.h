#pragma once

#include <QList>
#include <QQmlListProperty>

namespace Engine {

/// A list field that a scene fills with objects of its own.
///
///     Q_PROPERTY(QQmlListProperty<Engine::Label> digits READ digits)
///     SceneList<Label> digits{this};
template <class T>
class SceneList : public QList<T*> {
public:
    explicit SceneList(QObject* holder) : owner(holder) {}

    QQmlListProperty<T> operator()() { return {owner, static_cast<QList<T*>*>(this)}; }

private:
    QObject* owner;
};

} // namespace Engine
