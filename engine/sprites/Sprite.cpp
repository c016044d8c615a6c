/*
 * Turns a picture's pixel size into world units, so that 250 by 100 pixels become 2.5 by 1.
 */
#include "engine/sprites/Sprite.h"

#include <QImageReader>

namespace Engine {

Sprite Sprite::Load(std::string_view path)
{
    const Image image = Image::Load(path);
    const QSize pixels = image ? QImageReader(':' + image.Url().path()).size() : QSize();
    return pixels.isValid() ? Sprite{image, QSizeF(pixels) / PixelsPerUnit} : Sprite();
}

} // namespace Engine
