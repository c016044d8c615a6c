/*
 * Empties the list in two steps per entry, hiding before destroying.
 */
#include "engine/widgets/ScrollList.h"

namespace Engine {

void ScrollList::Clear()
{
    for (const SceneObject& entry : content.Children()) {
        entry.SetActive(false);
        entry.Destroy();
    }
}

} // namespace Engine
