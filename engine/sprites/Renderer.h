#pragma once

#include "engine/sprites/Sprite.h"
#include "engine/world/BoxCollider.h"

namespace Engine {

/// How large a drawn node is, and where it stands among the transparent things: by layer, then by order.
/// The setting "sortingLayers" names the layers from the back to the front; any other name is the first.
class Renderer : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only the base of renderers")
    Q_PROPERTY(QString sortingLayerName READ SortingLayerName WRITE SetSortingLayerName)
    Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder)

public:
    Bounds WorldBounds() const;

    QString SortingLayerName() const { return layerName; }
    void SetSortingLayerName(const QString& name);
    int SortingOrder() const { return order; }
    void SetSortingOrder(int value);

private:
    void Awake() override;
    virtual QVector3D LocalSize() const = 0;
    void ApplySorting();

    QString layerName = "Default";
    int order = 0;
    bool isAwake = false;
};

/// The renderer of a Model, declared inside it.
class MeshRenderer : public Engine::Renderer {
    Q_OBJECT
    QML_ELEMENT
    /// Of the mesh before any scale; that of Qt's primitives unless set.
    Q_PROPERTY(QVector3D size MEMBER size)

    QVector3D LocalSize() const override { return size; }

    QVector3D size{100, 100, 100};
};

/// The renderer inside every SpriteNode.
class SpriteRenderer : public Engine::Renderer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resource READ Resource WRITE SetResource NOTIFY spriteChanged)
    Q_PROPERTY(QUrl source READ Source NOTIFY spriteChanged)
    Q_PROPERTY(QVector3D size READ LocalSize NOTIFY spriteChanged)

public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);

Q_SIGNALS:
    void spriteChanged();

private:
    QVector3D LocalSize() const override { return {float(sprite.size.width()), float(sprite.size.height()), 0}; }
    QString Resource() const { return resource; }
    void SetResource(const QString& path);
    QUrl Source() const { return sprite.image.Url(); }

    QString resource;
    Sprite sprite;
};

} // namespace Engine
