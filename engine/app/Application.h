#pragma once

#include "engine/app/Options.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickRenderControl;
class QQuickWindow;

namespace Engine {

class AnimationClock;
class Speaker;
class Stage;

/// One run of the app: its window and its frame loop. When it ends, every object, coroutine and RunState ends too.
class Application : public QObject {
public:
    /// Must come before the QGuiApplication. Without a display only a run without a window is possible.
    static void PrepareProcess(bool hasWindow);
    /// The faces that the kit's two types fall back to, for every text of the process.
    static void UseKitFaces();
    /// Whether a window can be opened: a display is named and lets this process in.
    static bool HasDisplay();

    /// Throws std::runtime_error when the data folder cannot be used.
    explicit Application(Options chosen);
    ~Application() override;

    static Application& Current();
    /// False before an application exists, and once it has quit.
    static bool IsRunning();

    /// Runs frames in real time until the window is closed or Quit is called.
    int Run();
    /// Runs one frame that lies this much real time after the last.
    void Step(double seconds);
    void Quit();
    bool HasQuit() const { return hasQuit; }

    bool IsFocused() const { return isFocused; }
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    const Options& GetOptions() const { return options; }
    QQmlEngine& Qml() const { return *qml; }
    QQuickWindow& Window() const { return *window; }
    Stage& GetStage() const { return *stage; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    Options options;
    std::unique_ptr<class ThreadMoves> threadMoves;
    std::unique_ptr<AnimationClock> animationClock;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickRenderControl> hiddenRenderer;
    std::unique_ptr<QQuickWindow> window;
    Stage* stage = nullptr;
    std::unique_ptr<Speaker> speaker;
    bool isFocused = true;
    bool isPaused = false;
    bool hasQuit = false;
};

} // namespace Engine
