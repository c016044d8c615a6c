/*
 * Gives the world box of a mesh or a sprite through one shared helper, which logs each box that it
 * returns.
 */
#include "modules/interaction/BoundsGenerators.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

static Bounds LoggedBounds(const Renderer* renderer)
{
    const auto text = [](QVector3D v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x(), v.y(), v.z()); };
    // The QPointer is null when the renderer was never set or is already destroyed.
    const Bounds bounds = Extensions::ThrowIfNull(renderer, "renderer")->WorldBounds();
    Log::Info("Center: {}, Extents: {}", text(bounds.Center()), text(bounds.Size() / 2));
    return bounds;
}

Bounds BoundsGeneratorFromMeshRenderer::GetBoundBox() const
{
    return LoggedBounds(meshRenderer);
}

Bounds BoundsGeneratorFromSprite::GetBoundBox() const
{
    return LoggedBounds(spriteRenderer);
}

} // namespace VNCore
