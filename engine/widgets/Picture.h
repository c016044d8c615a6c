#pragma once

#include "engine/device/Image.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// Shows a picture resource or a downloaded image.
class Picture : public Engine::Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureBase)
    /// A resource's path, such as "Icons/cash".
    Q_PROPERTY(QString resource READ Resource WRITE SetResource NOTIFY imageChanged)
    Q_PROPERTY(QUrl source READ Source NOTIFY imageChanged)
    /// How much of the picture is shown, from its left edge.
    Q_PROPERTY(float fillAmount MEMBER fillAmount NOTIFY fillAmountChanged)
    /// Whether the picture is drawn on a worker thread. A decoded image is at hand already, and its provider is
    /// not made to be called from another thread.
    Q_PROPERTY(bool drawnAside READ IsDrawnAside NOTIFY imageChanged)

public:
    const Image& GetImage() const { return image; }
    void SetImage(const Image& value);

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, std::clamp(value, 0.0f, 1.0f), &Picture::fillAmountChanged); }

Q_SIGNALS:
    void imageChanged();
    void fillAmountChanged();

private:
    QString Resource() const { return resource; }
    void SetResource(const QString& path);
    QUrl Source() const { return image.Url(); }
    bool IsDrawnAside() const { return image.Url().scheme() != "image"; }

    QString resource;
    Image image;
    float fillAmount = 1;
};

} // namespace Engine
