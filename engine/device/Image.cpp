#include "engine/device/Image.h"

#include "engine/core/RunState.h"
#include "engine/device/Resources.h"

#include <QBuffer>
#include <QImageReader>
#include <QQuickImageProvider>

#include <map>

namespace Engine {
namespace {

struct Decoded {
    std::map<QString, std::weak_ptr<const QImage>> byId;
};

class Provider : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        // An unknown id adds an empty entry here and yields a null image; the next successful
        // Decode erases the entry as expired.
        const auto pixels = RunState<Decoded>().byId[id].lock();
        const QImage image = pixels ? *pixels : QImage();
        *size = image.size();
        return image;
    }
};

} // namespace

Image Image::Load(std::string_view path)
{
    Image image;
    image.url = Resources::Url(path);
    return image;
}

Image Image::Decode(std::string_view bytes)
{
    QBuffer buffer;
    buffer.setData(bytes.data(), int(bytes.size()));
    QImage decoded = QImageReader(&buffer).read();
    if (decoded.isNull())
        return {};

    // Qt caches pictures by address for the whole process, so ids are never used again.
    static qint64 lastId = 0;
    const QString id = QString::number(++lastId);

    Image image;
    image.url = "image://decoded/" + id;
    image.pixels = std::make_shared<const QImage>(std::move(decoded));
    auto& byId = RunState<Decoded>().byId;
    std::erase_if(byId, [](const auto& entry) { return entry.second.expired(); });
    byId[id] = image.pixels;
    return image;
}

void Image::InstallProvider(QQmlEngine& qml)
{
    qml.addImageProvider("decoded", new Provider);
}

} // namespace Engine
