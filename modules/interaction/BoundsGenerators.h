#pragma once

#include "engine/sprites/Renderer.h"
#include "framework/VNCore.h"

namespace VNCore {

/// Something that knows the box that it takes up in the world.
class IBoundsGenerator {
public:
    virtual ~IBoundsGenerator() = default;

    virtual Bounds GetBoundBox() const = 0;
};

/// The box of a mesh.
class BoundsGeneratorFromMeshRenderer : public Engine::Behaviour, public IBoundsGenerator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::MeshRenderer* meshRenderer MEMBER meshRenderer REQUIRED)

public:
    Bounds GetBoundBox() const override;

private:
    QPointer<MeshRenderer> meshRenderer;
};

/// The box of a sprite.
class BoundsGeneratorFromSprite : public Engine::Behaviour, public IBoundsGenerator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::SpriteRenderer* spriteRenderer MEMBER spriteRenderer REQUIRED)

public:
    Bounds GetBoundBox() const override;

private:
    QPointer<SpriteRenderer> spriteRenderer;
};

} // namespace VNCore
