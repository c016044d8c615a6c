#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

/// Makes a box's prop something to tap and open.
class LotBox : public Engine::Behaviour {
    Q_OBJECT

public:
    explicit LotBox(int boxIndex) : BoxIndex(boxIndex) {}

    void InvokeOnBoxClicked() { OnBoxClicked.Raise(this); }
    /// Reveals an item's prop, or none.
    void OpenBox(SceneObject item);

    /// Its place in the lot's list of boxes.
    int BoxIndex;
    bool collected = false;
    Event<LotBox*> OnBoxClicked;

private:
    void OnPointerDown() override { InvokeOnBoxClicked(); }
};

} // namespace Zarvex
