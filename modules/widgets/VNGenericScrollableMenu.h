#pragma once

#include "framework/VNCore.h"

namespace VNCore {

/// Keeps its CellGrid one cell high for each child.
class VNGenericScrollableMenu : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    void Start() override { Update(); }

    void Update() override
    {
        const std::size_t children = Object().Children().size();
        if (std::exchange(childCount, children) != children)
            Object().SetProperty("height", double(children) * Object().Property("cellSize").toSizeF().height());
    }

    std::optional<std::size_t> childCount;
};

} // namespace VNCore
