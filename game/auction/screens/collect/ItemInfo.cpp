/*
 * Maps a price to an animation speed and plays the collect animation at whatever speed the caller
 * passes.
 */
#include "game/auction/screens/collect/ItemInfo.h"

namespace Zarvex {

float ItemInfo::GetCollectTimeScale() const
{
    // Each bound belongs to the slower step: 149 gives about 1.54, 150 gives 1, 500 gives 0.5 and
    // 1500 gives a third.
    return price < 150 ? 1.5384616f : price < 500 ? 1 : price < 1500 ? 0.5f : 0.33333334f;
}

void ItemInfo::PlayCollectAnimation(float timeScale)
{
    ItemAnimator->SetSpeed(timeScale);
    ItemAnimator->SetTrigger("Collect");
}

} // namespace Zarvex
