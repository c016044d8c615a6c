#pragma once

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Task.h"
#include "engine/objects/SceneObject.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Runs the application on a stepped clock and plays it with real input events.
/// Whatever cannot be done in the time given throws std::runtime_error. Times are real seconds as the game sees them.
class Harness {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct LogLine {
        LogKind kind;
        std::string text;
    };

    Harness();
    virtual ~Harness();

    /// Starts the application from nothing but its data folder, quitting it first if it runs.
    virtual void Start();
    void Stop();

    /// Between frames sockets settle, so game time never outruns an answer in flight.
    void Step(int frames = 1);
    void StepFor(double seconds);
    /// False when the condition did not come true in time.
    [[nodiscard]] bool TryUntil(const std::function<bool()>& condition, double limit);
    void StepUntil(const std::function<bool()>& condition, double limit = 120);
    void StepUntilScene(std::string_view name, double limit = 120);
    void StepUntilGone(std::string_view scene, double limit = 120);
    /// Lets time pass without frames, as for an app that sleeps or is closed.
    void SkipTime(TimeSpan span);
    /// The time of the world outside the app, which goes on across restarts.
    DateTime Now() const { return now; }

    /// Steps until the task is done, and yields its result or throws its error.
    template <class T>
    T Await(const Task<T>& task, double limit = 120)
    {
        StepUntil([&] { return task.IsDone(); }, limit);
        return task.Result();
    }

    /// The topmost visible object of that name, or none.
    SceneObject FindVisible(std::string_view name);
    /// The text of the topmost visible label, field or button of that name.
    std::string TextOf(std::string_view name);
    bool CanTap(std::string_view name);
    /// Steps until an object of that name stands still and can be tapped, and taps the topmost.
    void Tap(std::string_view name, double limit = 30);
    void Tap(QPointF point);
    void Press(QPointF point);
    void MoveTo(QPointF point);
    void Release();
    void Drag(QPointF from, QPointF to);
    void Type(std::string_view text);
    void PressKey(Qt::Key key);
    void Resize(int width, int height);

    /// The time, the scenes, and every visible object that has a name, a text or a collider.
    Json Dump();
    QImage Screenshot();

    /// Everything that was logged, across restarts.
    const std::vector<LogLine>& Logs() const { return logs; }
    /// How many lines hold this text.
    int CountLogged(std::string_view text) const;

    /// For the next start: a temporary data folder, a fixed seed, English, and neither window nor sound.
    Options options;
    /// What the device's clock is ahead of Now, from the next start on.
    std::chrono::seconds deviceClockError{0};
    /// Makes frames take as long as they claim, for a server outside this process.
    bool keepsRealTime = false;
    /// How long the next frames are, unless they keep real time.
    double frameSeconds = FrameSeconds;
    /// How long one frame kept the application busy, without the settling of sockets around it.
    struct FrameWork {
        std::chrono::nanoseconds wall;
        /// What the main thread itself spent, which the other programs of a busy machine do not stretch.
        std::chrono::nanoseconds processor;
    };
    std::function<void(FrameWork)> frameTimed;

protected:
    /// For a server in this process.
    virtual void BeforeFrame() {}
    /// The requests that such a server holds back on purpose.
    virtual int HeldRequests() { return 0; }

    std::vector<LogLine> logs;

private:
    void Settle();
    void Draw();
    /// Pictures are drawn beside the frames, and a screenshot shows them all.
    void AwaitPictures();
    std::optional<QPointF> TapPoint(std::string_view name);
    void SendMouse(QEvent::Type type, QPointF point);
    void SendKey(int key, const QString& text);

    QTemporaryDir temporaryFolder;
    std::unique_ptr<Application> app;
    DateTime now;
    QPointF pointer;
    QElapsedTimer sinceLastFrame;
    std::unique_ptr<QObject> drawingGate;
};

} // namespace Engine
