#pragma once

#include "engine/sprites/Renderer.h"
#include "framework/VNCore.h"

namespace VNCore {

/// Draws its sprite in front of those that stand higher up.
class SortSpriteByYDistance : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Its own object unless set.
    Q_PROPERTY(QObject* positionReference MEMBER positionReference)
    /// Where the sprite stands, in half heights above the reference.
    Q_PROPERTY(float yOffsetRelative MEMBER yOffsetRelative)
    Q_PROPERTY(bool updateOffset MEMBER updateOffset)
    Q_PROPERTY(float distanceMultiplier MEMBER distanceMultiplier)

    void Start() override;
    void Update() override;
    void MeasureOffset();

    SceneObject positionReference;
    float yOffsetRelative = 0;
    bool updateOffset = true;
    float distanceMultiplier = 10;
    QPointer<SpriteRenderer> renderer;
    float yOffset = 0;
};

/// Base of the behaviours that impose a layer and an order on a renderer.
class ForcedSorting : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only the base of sorting behaviours")
    Q_PROPERTY(QString sortingLayerName MEMBER SortingLayerName)
    Q_PROPERTY(int sortingOrder MEMBER SortingOrder)

public:
    QString SortingLayerName = "Default";
    int SortingOrder = 0;

protected:
    void ApplyTo(Renderer* renderer) const;
};

/// Sorts a mesh among the sprites.
class ForceSortingLayer : public VNCore::ForcedSorting {
    Q_OBJECT
    QML_ELEMENT

    void Awake() override { ApplyTo(Get<MeshRenderer>()); }
    void Start() override { ApplyTo(Get<MeshRenderer>()); }
};

/// Holds its sprite at a layer and order, which may be those just behind its parent's sprite.
class ForceSpriteBehindFather : public VNCore::ForcedSorting {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool forceBehindFather MEMBER forceBehindFather)

    void OnEnable() override;
    void Update() override;

    bool forceBehindFather = false;
    QPointer<SpriteRenderer> father;
};

/// Notes how high above the ground a flat object is meant to be.
class ForceHeightSimulation : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int height MEMBER height)

public:
    int height = 0;
};

} // namespace VNCore
