/*
 * Works out a renderer's axis-aligned box in the world, and turns its layer and order into one
 * depth bias, which is written on waking and after each later change.
 */
#include "engine/sprites/Renderer.h"

#include "engine/device/Settings.h"
#include "engine/world/Space.h"

#include <algorithm>

namespace Engine {

constexpr int LargestOrder = 32767;

static int LayerIndex(const QString& name)
{
    const Json& layers = Settings::Get("sortingLayers");
    const auto found = std::find(layers.begin(), layers.end(), Json(name.toStdString()));
    return found == layers.end() ? 0 : int(std::distance(layers.begin(), found));
}

Bounds Renderer::WorldBounds() const
{
    const QMatrix4x4 toWorld = Space::LocalToWorld(Object());
    const QVector3D half = LocalSize() / 2;
    QVector3D extents;
    for (int axis = 0; axis < 3; ++axis) {
        // Adding absolute shares makes the box cover the node however it is turned: an unscaled
        // 100 by 100 sprite turned by 45 degrees reaches 35.4 + 35.4 = 70.7 along x.
        for (int side = 0; side < 3; ++side)
            extents[axis] += std::abs(toWorld(axis, side) * half[side]);
    }

    const QVector3D center = toWorld.map(QVector3D());
    return {center - extents, center + extents};
}

void Renderer::SetSortingLayerName(const QString& name)
{
    if (std::exchange(layerName, name) != name)
        ApplySorting();
}

void Renderer::SetSortingOrder(int value)
{
    value = std::clamp(value, -LargestOrder, LargestOrder);
    if (std::exchange(order, value) != value)
        ApplySorting();
}

void Renderer::Awake()
{
    isAwake = true;
    ApplySorting();
}

void Renderer::ApplySorting()
{
    // Qt adds the bias, squared, to the distance by which it sorts, so one step must outweigh the depth of any scene.
    constexpr double Step = 100;
    // Layers lie 65535 steps apart, so order 32767 of one layer stays just below order -32767 of
    // the next, at 65535 - 32767 = 32768.
    if (isAwake)
        Object().SetProperty("depthBias", -Step * (LayerIndex(layerName) * (2 * LargestOrder + 1) + order));
}

void SpriteRenderer::SetSprite(Sprite value)
{
    sprite = std::move(value);
    Q_EMIT spriteChanged();
}

void SpriteRenderer::SetResource(const QString& path)
{
    resource = path;
    SetSprite(Sprite::Load(path.toStdString()));
}

} // namespace Engine
