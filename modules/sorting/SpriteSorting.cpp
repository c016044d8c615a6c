/*
 * Gives renderers their place in the drawing order, either from the height at which a sprite
 * stands or from a forced layer and order. Both sprite behaviours write their result again in
 * every update, so a value set elsewhere lasts only until then.
 */
#include "modules/sorting/SpriteSorting.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

void SortSpriteByYDistance::Start()
{
    if (!positionReference)
        positionReference = Object();
    renderer = Extensions::ThrowIfNull(Get<SpriteRenderer>(), "spriteRenderer");
    MeasureOffset();
}

void SortSpriteByYDistance::Update()
{
    // Both may vanish while this object lives; the QPointer to the renderer then turns null.
    if (!renderer || !positionReference)
        return;

    if (updateOffset)
        MeasureOffset();
    // With the multiplier 10, a height of 1.26 gives -12 and one of 2 gives -20, so the lower
    // sprite is drawn in front. The cast drops the fraction, so sprites closer than a tenth may
    // share an order.
    renderer->SetSortingOrder(-int((positionReference.Position().y() + yOffset) * distanceMultiplier));
}

void SortSpriteByYDistance::MeasureOffset()
{
    // With a height of 2 and a relative offset of -1 this gives -1, the lower edge of a sprite
    // centred on its reference.
    yOffset = renderer->WorldBounds().Size().y() / 2 * yOffsetRelative;
}

void ForcedSorting::ApplyTo(Renderer* renderer) const
{
    Extensions::ThrowIfNull(renderer, "renderer")->SetSortingLayerName(SortingLayerName);
    renderer->SetSortingOrder(SortingOrder);
}

void ForceSpriteBehindFather::OnEnable()
{
    ApplyTo(Get<SpriteRenderer>());
    father = Object().Parent().Get<SpriteRenderer>();
}

void ForceSpriteBehindFather::Update()
{
    // The father's values overwrite this object's own, so the last ones copied stay in force after
    // the switch is turned off.
    if (forceBehindFather && father) {
        SortingLayerName = father->SortingLayerName();
        SortingOrder = father->SortingOrder() - 1;
    }
    ApplyTo(Get<SpriteRenderer>());
}

} // namespace VNCore
