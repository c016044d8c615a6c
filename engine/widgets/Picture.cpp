/*
 * Sets the picture's image, directly or from a resource path.
 */
#include "engine/widgets/Picture.h"

#include <QQmlInfo>

namespace Engine {

void Picture::SetImage(const Image& value)
{
    Change(image, value, &Picture::imageChanged);
}

void Picture::SetResource(const QString& path)
{
    // Stored first, since the imageChanged that SetImage may raise also announces resource.
    resource = path;
    SetImage(Image::Load(path.toStdString()));
    if (!image && !path.isEmpty())
        qmlWarning(this) << "there is no picture" << path;
}

} // namespace Engine
