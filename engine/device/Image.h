#pragma once

#include <QUrl>

#include <memory>
#include <string_view>

class QImage;
class QQmlEngine;

namespace Engine {

/// Something that a Picture can show; cheap to copy, and empty by default.
class Image {
public:
    /// Empty when there is no such resource.
    static Image Load(std::string_view path);
    /// From the bytes of a downloaded picture; empty when they are none.
    static Image Decode(std::string_view bytes);

    explicit operator bool() const { return !url.isEmpty(); }
    bool operator==(const Image& other) const { return url == other.url; }
    const QUrl& Url() const { return url; }

    /// Lets QML reach decoded images.
    static void InstallProvider(QQmlEngine& qml);

private:
    QUrl url;
    std::shared_ptr<const QImage> pixels;
};

} // namespace Engine
