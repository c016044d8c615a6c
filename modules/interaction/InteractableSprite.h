#pragma once

#include "engine/sprites/Renderer.h"
#include "modules/interaction/Interaction.h"

namespace VNCore {

/// Keeps the BoxCollider of a sprite as large as the sprite, and is the base of sprites that react to gestures.
class InteractableSprite : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// That of its own object unless set.
    Q_PROPERTY(Engine::SpriteRenderer* renderer MEMBER renderer)
    /// These two are for derived behaviours.
    Q_PROPERTY(float arbitraryFactor MEMBER arbitraryFactor)
    Q_PROPERTY(bool userInteracting MEMBER userInteracting)

public:
    bool drageable() const { return isDrageable; }
    void CorrectColliderBounds();

    virtual void DraggedAction(const Interaction& /*interaction*/, QVector3D /*clickOffset*/) {}
    virtual void TapAction() {}
    virtual void TouchEndAction() {}

    QPointer<SpriteRenderer> renderer;
    float arbitraryFactor = 0;
    bool userInteracting = false;

protected:
    void Start() override;
    void Update() override;

    bool isDrageable = false;

private:
    QPointer<BoxCollider> collider;
};

} // namespace VNCore
