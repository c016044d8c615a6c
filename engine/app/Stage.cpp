/*
 * Fits a logical screen into the window and routes presses that no item above takes to colliders.
 * Fit runs at construction and again when the window's width or height changes; the scale and size
 * it sets then drive the signals of Display, which QML reads. Stacking by z keeps kept objects
 * above the scenes and the picker below them.
 */
#include "engine/app/Stage.h"

#include "engine/app/Application.h"
#include "engine/device/Screen.h"
#include "engine/objects/Group.h"
#include "engine/objects/Lifecycle.h"
#include "engine/world/Camera.h"

#include <QQuickWindow>

#include <algorithm>

namespace Engine {

/// From a tablet to the tallest phone; beyond these the window gets bars.
constexpr double WidestScreen = 720;
constexpr double TallestScreen = 1260;
constexpr double AboveAllScenes = 1000;

namespace {

/// Picks colliders. The stage cannot do so itself, since Qt offers it a press before its children of negative z.
class ColliderPicker : public Group {
public:
    explicit ColliderPicker(Stage& stage) : Group(&stage)
    {
        setZ(-AboveAllScenes);
        setAcceptedMouseButtons(Qt::LeftButton);
    }

private:
    void mousePressEvent(QMouseEvent* event) override
    {
        const Camera* camera = Camera::Main();
        if (const auto* hit = camera ? BoxCollider::Raycast(camera->ScreenPointToRay(event->position())) : nullptr)
            Lifecycle::NotifyPointerDown(hit->Object());
    }
};

} // namespace

Stage::Stage(QQuickWindow& window)
    : QQuickItem(window.contentItem()), keptObjects(new Group(this)), picker(new ColliderPicker(*this))
{
    keptObjects->setZ(AboveAllScenes);
    setClip(true);
    // Fit computes the position for an item scaled about its top left corner; Qt's default origin
    // is the centre.
    setTransformOrigin(TopLeft);
    connect(&window, &QWindow::widthChanged, this, &Stage::Fit);
    connect(&window, &QWindow::heightChanged, this, &Stage::Fit);
    Fit();
}

Stage& Stage::Current()
{
    return Application::Current().GetStage();
}

void Stage::Fit()
{
    // A size of at least 1 by 1 keeps the zoom above zero, since it divides below.
    const QSizeF available = window()->size().expandedTo({1, 1});
    const double zoom = std::min(available.width() / BaseSize.width(), available.height() / BaseSize.height());
    setScale(zoom);
    // A 1000 by 1000 window gives zoom 1.04 and 960 by 960 units, cut to 720 by 960, which leaves
    // bars of 125 on the left and right.
    setSize((available / zoom).boundedTo({WidestScreen, TallestScreen}));
    const QSizeF margins = (available - size() * zoom) / 2;
    setPosition({std::round(margins.width()), std::round(margins.height())});
}

Display::Display()
{
    connect(&Stage::Current(), &QQuickItem::scaleChanged, this, &Display::pixelRatioChanged);
    connect(&Stage::Current(), &QQuickItem::widthChanged, this, &Display::safeAreaChanged);
    connect(&Stage::Current(), &QQuickItem::heightChanged, this, &Display::safeAreaChanged);
}

double Display::PixelRatio() const
{
    return Stage::Current().scale() * Stage::Current().window()->devicePixelRatio();
}

double Display::SafeTop() const
{
    return std::max(0.0, Screen::SafeArea().top());
}

double Display::SafeBottom() const
{
    // With a height of 960 and a safe area ending at 930 this gives 30.
    return std::max(0.0, Stage::Current().height() - Screen::SafeArea().bottom());
}

bool Display::Has3D() const
{
    return QQuickWindow::sceneGraphBackend() != "software";
}

} // namespace Engine
