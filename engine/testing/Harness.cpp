/*
 * Drives the application frame by frame on a stepped clock and feeds it mouse and key events.
 * Start builds the application from options and Stop destroys it, while now and the logs carry
 * over to the next start. Waiting on game time goes through Step, which advances now, settles
 * events, runs one frame and settles again; TryUntil repeats it until a condition holds. SendMouse
 * and SendKey hand events straight to the application's window, so Start has to come before
 * stepping or input.
 */
#include "engine/testing/Harness.h"

#include "engine/app/Stage.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/Inspection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <ranges>

namespace Engine {

using namespace std::chrono;

namespace {

/// A finger stays down for about a ninth of a second.
constexpr int TapFrames = 7;
/// A window lays items out only when it draws, and drawing every frame would be far too slow.
constexpr int FramesPerDrawing = 20;
constexpr int LongestSettleMilliseconds = 10'000;
/// Qt opens at most this many connections to one host and queues further requests behind them.
constexpr int ConnectionsPerHost = 6;

/// Keeps a window from drawing by itself.
class DrawingGate : public QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

bool ProcessEvents()
{
    const bool didSomething = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    // Outside a running event loop, processEvents leaves objects passed to deleteLater alone, so
    // their deletion is sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return didSomething;
}

nanoseconds ThreadProcessorTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return seconds(time.tv_sec) + nanoseconds(time.tv_nsec);
}

bool IsLoadingPicture(const QQuickItem* item)
{
    constexpr int Loading = 2;
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == Loading)
        return true;
    return std::ranges::any_of(item->childItems(), IsLoadingPicture);
}

std::runtime_error Failure(std::string_view what)
{
    return std::runtime_error(fmt::format("{} (scenes: {})", what, fmt::join(Scenes::LoadedNames(), ", ")));
}

} // namespace

Harness::Harness() : now(sys_days(2026y / March / 2) + 12h), drawingGate(std::make_unique<DrawingGate>())
{
    // Assigned in the body because temporaryFolder is declared after options and does not exist
    // yet when options is initialised.
    options = {.dataFolder = temporaryFolder.path().toStdString(),
               .settings = {{"device", {{"language", "English"}}}},
               .seed = 1,
               .hasWindow = false,
               .hasSound = false};
}

Harness::~Harness()
{
    // Members are destroyed in reverse order, so without this drawingGate would go before the
    // application whose window it filters.
    Stop();
}

void Harness::Start()
{
    Stop();
    app = std::make_unique<Application>(options);
    Log::MessageLogged().Add([this](LogKind kind, const std::string& text) { logs.push_back({kind, text}); });
    Device::UrlOpened().Add([](const std::string& url) { Log::Info("Opened {}", url); });
    if (!keepsRealTime)
        Time::SetWallClock(now + deviceClockError);
    sinceLastFrame.start();

    if (options.hasWindow) {
        app->Window().installEventFilter(drawingGate.get());
        app->Window().show();
        app->Window().requestActivate();
    }
}

void Harness::Stop()
{
    app.reset();
    ProcessEvents();
}

void Harness::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        double seconds = frameSeconds;
        // Sleeps for what is left of 16 ms, then passes on the measured time: 10 ms after the last
        // frame it sleeps 6, and 40 ms after it not at all, so that the frame counts as 0.04 s.
        if (keepsRealTime) {
            QThread::msleep(std::max<qint64>(0, qint64(FrameSeconds * 1000) - sinceLastFrame.elapsed()));
            seconds = double(sinceLastFrame.restart()) / 1000;
        }

        // Goes first, so that BeforeFrame and the settling already see the new time.
        now += round<TimeSpan>(duration<double>(seconds));
        BeforeFrame();
        // This brings in answers before the frame; the second call serves the requests that the
        // frame sent.
        Settle();
        QElapsedTimer work;
        const nanoseconds processor = ThreadProcessorTime();
        work.start();
        app->Step(seconds);
        if (frameTimed)
            frameTimed({nanoseconds(work.nsecsElapsed()), ThreadProcessorTime() - processor});
        Settle();
        if (Time::Frame() % FramesPerDrawing == 0)
            Draw();
    }
}

void Harness::Settle()
{
    // Loopback sockets deliver at once, so they are quiet when no event is left; only HTTP runs on another thread.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < LongestSettleMilliseconds) {
        if (ProcessEvents())
            continue;
        // With 2 requests in flight and 2 held, settling is done; with 3 in flight and 2 held, one
        // answer is still due and the loop waits.
        const int held = HeldRequests();
        // Once every connection is held, the rest wait in Qt's queue until a time-out frees one.
        if (keepsRealTime || Http::InFlight() <= held || held >= ConnectionsPerHost)
            return;
        QThread::usleep(100);
    }
    throw std::runtime_error(
        fmt::format("A request got no answer, and the server does not hold it back ({} in flight, {} held)",
                    Http::InFlight(), HeldRequests()));
}

void Harness::Draw()
{
    if (options.hasWindow)
        app->Window().grabWindow();
}

void Harness::StepFor(double seconds)
{
    // Half a frame is taken off so that rounding cannot add a step: 0.5 s at 60 frames a second
    // ends at 29.5 frames, which makes 30 steps.
    const double end = Time::Unscaled() + seconds - frameSeconds / 2;
    while (Time::Unscaled() < end && !app->HasQuit())
        Step();
}

bool Harness::TryUntil(const std::function<bool()>& condition, double limit)
{
    const double end = Time::Unscaled() + limit;
    // Tested before the first step, so a condition that already holds costs no frame, and once
    // more after the last.
    while (!condition()) {
        if (Time::Unscaled() >= end || app->HasQuit())
            return false;
        Step();
    }
    return true;
}

void Harness::StepUntil(const std::function<bool()>& condition, double limit)
{
    if (!TryUntil(condition, limit))
        throw Failure(fmt::format("Still waiting after {} s", limit));
}

void Harness::StepUntilScene(std::string_view name, double limit)
{
    if (!TryUntil([name] { return Scenes::IsLoaded(name); }, limit))
        throw Failure(fmt::format("{} was not loaded within {} s", name, limit));
}

void Harness::StepUntilGone(std::string_view scene, double limit)
{
    if (!TryUntil([scene] { return !Scenes::IsLoadedOrLoading(scene); }, limit))
        throw Failure(fmt::format("{} was still there after {} s", scene, limit));
}

// Moves the app's clock from where it stands, which keeps its offset from now. Without an
// application only now moves.
void Harness::SkipTime(TimeSpan span)
{
    now += span;
    if (app)
        Time::SetWallClock(Time::UtcNow() + span);
}

SceneObject Harness::FindVisible(std::string_view name)
{
    const std::vector<SceneObject> objects = Inspection::VisibleObjects();
    const auto found = std::ranges::find(objects.rbegin(), objects.rend(), name, &SceneObject::Name);
    return found == objects.rend() ? SceneObject() : *found;
}

std::string Harness::TextOf(std::string_view name)
{
    // Looks at the topmost object alone: one without a text throws even if another of that name
    // has one. An empty text is returned.
    const SceneObject object = FindVisible(name);
    if (const auto text = object ? Inspection::TextOf(object) : std::nullopt)
        return *text;
    throw Failure(fmt::format("No text named {} is shown", name));
}

// Unlike FindVisible, goes on to objects further back when the topmost of that name cannot be
// tapped.
std::optional<QPointF> Harness::TapPoint(std::string_view name)
{
    const std::vector<SceneObject> objects = Inspection::VisibleObjects();
    for (const SceneObject& object : std::views::reverse(objects)) {
        if (const auto point = object.Name() == name ? Inspection::TapPoint(object) : std::nullopt)
            return point;
    }
    return std::nullopt;
}

bool Harness::CanTap(std::string_view name)
{
    return TapPoint(name).has_value();
}

void Harness::Tap(std::string_view name, double limit)
{
    std::optional<QPointF> point;
    // True when two looks in a row, a frame apart, find points less than 1.5 apart: (100, 50) and
    // (101, 50.4) differ by 1.4 and pass. The first look has nothing to compare with.
    const auto standsStill = [&] {
        // Draws only when there is a target, as drawing is slow, and measures again afterwards,
        // since drawing may move it.
        if (TapPoint(name))
            Draw();
        const auto before = std::exchange(point, TapPoint(name));
        return before && point && (*point - *before).manhattanLength() < 1.5;
    };
    if (!TryUntil(standsStill, limit))
        throw Failure(fmt::format("{} could not be tapped within {} s", name, limit));
    Tap(*point);
}

void Harness::Tap(QPointF point)
{
    Press(point);
    // Holds the press for several frames and gives the release one of its own, so that the app
    // runs between the events.
    Step(TapFrames);
    Release();
    Step();
}

void Harness::Press(QPointF point)
{
    SendMouse(QEvent::MouseButtonPress, point);
}

void Harness::MoveTo(QPointF point)
{
    SendMouse(QEvent::MouseMove, point);
}

void Harness::Release()
{
    SendMouse(QEvent::MouseButtonRelease, pointer);
}

void Harness::Drag(QPointF from, QPointF to)
{
    constexpr int Moves = 20;
    Press(from);
    // Dragging from 0 to 100 moves by 5 in each frame and ends exactly on 100.
    for (int i = 1; i <= Moves; ++i) {
        Step();
        MoveTo(from + (to - from) * i / Moves);
    }
    // Resting before the release keeps a list from flicking on.
    Step(TapFrames);
    Release();
    Step();
}

void Harness::SendMouse(QEvent::Type type, QPointF point)
{
    pointer = point;
    const QPointF inWindow = app->GetStage().mapToScene(point);
    QMouseEvent event(type, inWindow, inWindow, app->Window().mapToGlobal(inWindow),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Qt Quick measures speeds such as a flick's by these stamps, so they follow game time. The 1
    // keeps the first from being zero; 0.5 s gives 501.
    event.setTimestamp(quint64(Time::Unscaled() * 1000) + 1);
    QCoreApplication::sendEvent(&app->Window(), &event);
}

void Harness::Type(std::string_view text)
{
    // Goes by code points, so an emoji of two UTF-16 units arrives as one key instead of two
    // halves.
    for (const char32_t character : QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU32String())
        SendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

void Harness::PressKey(Qt::Key key)
{
    SendKey(key, {});
}

void Harness::SendKey(int key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&app->Window(), &event);
        Step();
    }
}

void Harness::Resize(int width, int height)
{
    app->Window().resize(width, height);
    if (!options.hasWindow)
        app->Window().contentItem()->setSize(app->Window().size());

    // A real window hears of its new size from the display server, in real time.
    QElapsedTimer waited;
    for (waited.start(); app->Window().contentItem()->size() != QSizeF(width, height); ProcessEvents()) {
        if (waited.hasExpired(LongestSettleMilliseconds))
            throw std::runtime_error("The window did not take that size");
    }
    Step();
}

Json Harness::Dump()
{
    Draw();
    Json items = Json::array();
    for (const SceneObject& object : Inspection::VisibleObjects()) {
        const std::string text = Inspection::TextOf(object).value_or("");
        const QRectF rect = ScreenRect(object);
        const bool isWorthListing = !object.Name().empty() || !text.empty() || !object.Item();
        // Leaves out what lies off the stage and the stage's direct children, though objects
        // inside those children are still listed.
        if (!isWorthListing || !rect.intersects(app->GetStage().boundingRect()) || object.Parent() == &app->GetStage())
            continue;

        const QRect rounded = rect.toRect();
        items.push_back({{"name", object.Name()},
                         {"text", text},
                         {"rect", {rounded.x(), rounded.y(), rounded.width(), rounded.height()}},
                         {"tappable", Inspection::TapPoint(object).has_value()}});
    }
    return {{"time", std::round(Time::Unscaled() * 100) / 100}, {"scenes", Scenes::LoadedNames()}, {"items", items}};
}

QImage Harness::Screenshot()
{
    app->Window().contentItem()->setSize(app->Window().size());
    AwaitPictures();
    return app->Window().grabWindow();
}

void Harness::AwaitPictures()
{
    QElapsedTimer waited;
    // No frame is stepped here, so game time stands still while events bring in the pictures.
    for (waited.start(); IsLoadingPicture(app->Window().contentItem());) {
        if (waited.hasExpired(LongestSettleMilliseconds))
            throw std::runtime_error("A picture did not load");
        QThread::usleep(100);
        ProcessEvents();
    }
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int Harness::CountLogged(std::string_view text) const
{
    return int(
        std::ranges::count_if(logs, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

} // namespace Engine
