/*
 * Draws a simple face for the name in the path and returns it as a PNG, keeping no image between
 * requests. The checksum of the name seeds the choices of colour and shape, so the name alone
 * decides the face.
 */
#include "server/services/Services.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace Server {
namespace {

constexpr int PictureSize = 128;

QImage DrawFace(const std::string& name)
{
    static const std::vector<QColor> skins{0xffdbb4, 0xedb98a, 0xd08b5b, 0xae5d29, 0x7a4a2b};
    static const std::vector<QColor> hairs{0x2c1b18, 0x724133, 0xb58143, 0xc93305, 0xe8e1e1};
    static const QColor ink(0x33231c);

    // The checksum has 16 bits, so different names can share a face. Adding, removing or
    // reordering the draws below changes the faces of existing names.
    Random random(qChecksum(QByteArrayView(name)));
    const int hue = random.Between(0, 359);
    QImage image(PictureSize, PictureSize, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 90, 245));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto oval = [&](const QColor& color, const QRectF& bounds) {
        painter.setBrush(color);
        painter.drawEllipse(bounds);
    };
    const QColor hair = random.Pick(hairs);
    // The ovals go from back to front, each covering those before it: body, hair behind the head,
    // face, fringe and eyes. The hue wraps around the colour circle, so 300 gives 100 for the
    // body.
    oval(QColor::fromHsv((hue + 160) % 360, 160, 190), {16, 96, 96, 80});
    oval(hair, {27, 16, 74, random.Between(58.0, 92.0)});
    oval(random.Pick(skins), {34, 30, 60, 72});
    oval(hair, {random.Between(32.0, 46.0), 22, 50, 25});
    oval(ink, {48, 60, 8, 10});
    oval(ink, {72, 60, 8, 10});

    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 200 and sweeping 140 degrees passes through the bottom of the oval, which makes a smile.
    constexpr int Degree = 16;
    painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(51, 68, 26, 20), 200 * Degree, 140 * Degree);
    return image;
}

} // namespace

void AddPictureRoutes(Router& router, Backend&)
{
    router.Add("GET", "/pictures/{name}.png", [](const Request& request) {
        QBuffer png;
        DrawFace(request.Parameter("name")).save(&png, "PNG");
        return Response::Bytes("image/png", png.data().toStdString());
    });
}

} // namespace Server
