/*
 * Renders each bundled item model in a QML scene and saves an outlined, square PNG of it. One
 * window serves all models: the model is swapped, the window is grabbed and the shot is cropped to
 * its visible pixels. The crop is then fitted, outlined on an oversized canvas and scaled down,
 * which smooths the edges. The first failure ends the run with exit code 1.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr int ThumbnailSize = 192;
constexpr int Supersampling = 4;
constexpr int CanvasSize = ThumbnailSize * Supersampling;
constexpr int OutlineWidth = 4 * Supersampling;
// The canvas is 768 pixels wide and the margin 32, twice the outline. After scaling down, that
// leaves a 4-pixel outline with 4 clear pixels outside it.
constexpr int Margin = 2 * OutlineWidth;
constexpr QColor Ink(0x3a, 0x23, 0x18);

QRect OpaqueBounds(const QImage& image)
{
    // Starts as a null rectangle, which takes on the first visible pixel when united with it. A
    // fully transparent image returns it unchanged, and the caller tests for that.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage Silhouette(QImage image)
{
    QPainter painter(&image);
    // SourceIn keeps the image's own transparency and replaces its colour, so soft edges stay
    // soft. The image was passed by value, so the caller's copy keeps its colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), Ink);
    painter.end();
    return image;
}

/// Centres the subject on a square and outlines it by stamping its silhouette in a circle around it.
QImage Thumbnail(const QImage& subject)
{
    constexpr int stamps = 48;
    constexpr int room = CanvasSize - 2 * Margin;
    const auto fitted = subject.scaled(room, room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const auto silhouette = Silhouette(fitted);
    const QPointF corner((CanvasSize - fitted.width()) / 2, (CanvasSize - fitted.height()) / 2);

    QImage canvas(CanvasSize, CanvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    for (int i = 0; i < stamps; ++i) {
        // The 48 stamps are 7.5 degrees apart, about 2 canvas pixels along the circle or half a
        // pixel in the result, so the outline looks unbroken.
        const double angle = 2 * std::numbers::pi * i / stamps;
        painter.drawImage(corner + OutlineWidth * QPointF(std::cos(angle), std::sin(angle)), silhouette);
    }
    // The subject goes on last, covering the silhouettes so that just their outer rim shows.
    painter.drawImage(corner, fitted);
    painter.end();
    return canvas.scaled(ThumbnailSize, ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage Photograph(QQuickView& studio, const QFileInfo& model)
{
    auto* scene = studio.rootObject();
    // The resource path ":/..." becomes the URL "qrc:/...". The ready property is read straight
    // after the model is set, so the scene has to finish loading within that assignment. A missing
    // root object means the scene itself failed to load.
    if (!scene || !scene->setProperty("model", QUrl("qrc" + model.filePath())) || !scene->property("ready").toBool())
        throw std::runtime_error(fmt::format("cannot load {}", qPrintable(model.fileName())));

    const auto shot = studio.grabWindow();
    const auto bounds = OpaqueBounds(shot);
    // Empty bounds mean a blank shot, and bounds as large as the shot mean there is no transparent
    // surround. A model must therefore leave at least one edge of the window clear.
    if (bounds.isEmpty() || bounds == shot.rect())
        throw std::runtime_error("nothing was drawn; this needs a display with OpenGL, such as xvfb-run gives");
    return shot.copy(bounds);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Renders a thumbnail of every item model.");
    options.addHelpOption();
    options.addPositionalArgument("folder", "Where to write them, normally game/core/art/assets/ItemsThumbnails.");
    options.process(application);
    if (options.positionalArguments().size() != 1)
        options.showHelp(1);
    const QDir folder(options.positionalArguments().front());

    // This has to precede the creation of the view, or its window would lack the alpha channel
    // that cropping depends on.
    QQuickWindow::setDefaultAlphaBuffer(true);
    QQuickView studio;
    studio.setColor(Qt::transparent);
    studio.engine()->addImportPath("qrc:/qml");
    studio.setSource(QUrl("qrc:/scenes/Studio.qml"));
    studio.show();

    try {
        for (const auto& model : QDir(":/assets/Items/ItemPrefabs").entryInfoList()) {
            // baseName stops at the first dot, so models must differ before it or one thumbnail
            // would overwrite another.
            const auto path = folder.filePath(model.baseName() + ".png");
            if (!Thumbnail(Photograph(studio, model)).save(path))
                throw std::runtime_error(fmt::format("cannot write {}", qPrintable(path)));
        }
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "lockerfray-thumbnails: {}\n", error.what());
        return 1;
    }
}
