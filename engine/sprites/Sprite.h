#pragma once

#include "engine/device/Image.h"

#include <QSizeF>

namespace Engine {

/// A picture with a size in the world; empty by default.
struct Sprite {
    static constexpr float PixelsPerUnit = 100;

    /// Empty when there is no such picture.
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return bool(image); }

    Image image;
    /// In world units.
    QSizeF size{0, 0};
};

} // namespace Engine
