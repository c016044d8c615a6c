#include "engine/scene/Overlay.h"

#include "engine/app/Stage.h"

namespace Engine {

void Overlay::componentComplete()
{
    // Only the picture moves: the scene still owns the overlay, and wakes and destroys it.
    setParentItem(&Stage::Current());
    Group::componentComplete();
}

} // namespace Engine
