/*
 * Walks the assets and scenes folders below a root once and maps paths without extension to full
 * file names.
 */
#include "engine/device/ResourceIndex.h"

#include <QDirIterator>

namespace Engine {

static ResourceIndex::Folder IndexFolder(const QString& root)
{
    ResourceIndex::Folder index;
    for (QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const QString path = file.mid(root.size() + 1);
        // With the root ":/assets", ":/assets/ui/Button.qml" gets the key "ui/Button". Of two
        // files that differ only in extension, emplace keeps the first one found.
        index.emplace(path.left(path.lastIndexOf('.')).toStdString(), file);
    }
    return index;
}

ResourceIndex::ResourceIndex(const QString& root)
    : assets(IndexFolder(root + "/assets")), scenes(IndexFolder(root + "/scenes"))
{
}

} // namespace Engine
