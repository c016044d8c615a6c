/*
 * Fits a sprite's BoxCollider to the sprite's world box, at the start and then in each update.
 */
#include "modules/interaction/InteractableSprite.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

void InteractableSprite::Start()
{
    isDrageable = true;
    CorrectColliderBounds();
}

void InteractableSprite::CorrectColliderBounds()
{
    // A renderer set from outside is kept.
    if (!renderer)
        renderer = Extensions::ThrowIfNull(Get<SpriteRenderer>(), "renderer");
    collider = Extensions::ThrowIfNull(renderer->Get<BoxCollider>(), "collider");
    collider->SetSize(renderer->WorldBounds().Size());
}

// A world size of 6 at scale 2 gives a collider size of 3.
void InteractableSprite::Update()
{
    // A mirrored sprite has a negative scale.
    if (const float scale = std::abs(Object().WorldScale().x()); collider && renderer && scale > 0)
        collider->SetSize(renderer->WorldBounds().Size() / scale);
}

} // namespace VNCore
