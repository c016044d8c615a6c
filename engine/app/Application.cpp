#include "engine/app/Application.h"

#include "engine/animation/Tween.h"
#include "engine/app/AnimationClock.h"
#include "engine/app/Stage.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/device/Image.h"
#include "engine/device/Input.h"
#include "engine/device/Preferences.h"
#include "engine/device/Settings.h"
#include "engine/flow/Waits.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scene/Scenes.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Engine {

/// Remembers the plain objects that are moved to other threads, among them the one whose end stops the engine's
/// picture loader.
// Only objects with no parent are kept, and each only while it lives. One that still lives in an ended thread of the
// engine once the engine is gone is nobody's: nothing can reach it or run its events any more.
class ThreadMoves : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ThreadChange && watched->metaObject() == &QObject::staticMetaObject &&
            !watched->parent()) {
            std::erase_if(moved, [](const QPointer<QObject>& object) { return object.isNull(); });
            moved.emplace_back(watched);
        }
        return false;
    }

    std::vector<QPointer<QObject>> moved;
};

namespace {

constexpr int FrameMilliseconds = 16;

Application* current = nullptr;
volatile std::sig_atomic_t isInterrupted = false;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const LogKind kind = type == QtDebugMsg || type == QtInfoMsg ? LogKind::Info
                         : type == QtWarningMsg                  ? LogKind::Warning
                                                                 : LogKind::Error;
    Log::Write(kind, message.toStdString());
}

std::filesystem::path PrepareDataFolder(std::filesystem::path folder)
{
    if (folder.empty())
        folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/lockerfray/game";

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !QFileInfo(folder).isWritable())
        throw std::runtime_error(
            fmt::format("Cannot keep data in {}: {}", folder.string(), error ? error.message() : "it is read-only"));
    return std::filesystem::canonical(folder);
}

/// A folder of this user's alone for Qt's runtime files. It is the same one at every start, so that a run that is
/// killed leaves nothing behind; where its name is taken by what is not ours (a link, another user's folder), each run
/// makes one of its own, which is removed when the run ends.
std::string RuntimeFolder()
{
    const std::string folder = fmt::format("{}/lockerfray-{}", QDir::tempPath().toStdString(), ::getuid());
    ::mkdir(folder.c_str(), S_IRWXU);
    struct stat status{};
    if (::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
        (status.st_mode & ACCESSPERMS) == S_IRWXU)
        return folder;
    static const QTemporaryDir ownFolder(QDir::tempPath() + "/lockerfray-XXXXXX");
    return ownFolder.path().toStdString();
}

// The engine loads pictures on a thread of its own. At its end it posts the deletion that stops that thread and then
// wakes the thread, but a thread that is awake just then (loading a picture, or woken by the engine's own last call
// to it) can take the deletion, end and take its event loop down before the wake comes, which then writes into the
// loop's remains. A thread that has already ended is never woken, so each is ended and waited for here, once the
// window has cancelled what its pictures were loading. The deletion then waits in the ended thread for good, so the
// object that it was for is given back, to be deleted once the engine is gone.
std::vector<QPointer<QObject>> EndEngineThreads(QQmlEngine& qml, const ThreadMoves& moves)
{
    const QList<QThread*> threads = qml.findChildren<QThread*>(Qt::FindDirectChildrenOnly);
    for (QThread* thread : threads) {
        thread->quit();
        thread->wait();
    }
    std::vector<QPointer<QObject>> left;
    std::ranges::copy_if(moves.moved, std::back_inserter(left),
                         [&](const QPointer<QObject>& object) { return object && threads.contains(object->thread()); });
    return left;
}

} // namespace

void Application::PrepareProcess(bool hasWindow)
{
    // The threaded render loop would bring an animation clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    if (!hasWindow) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setSceneGraphBackend("software");
    }
    // Containers and CI have none, and Qt would warn of it at every start.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(RuntimeFolder()));
    // The web view is loaded on first use, which is too late to ask for this.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, hasWindow);
    QCoreApplication::setApplicationName("lockerfray");
    qInstallMessageHandler(LogQtMessage);
}

void Application::UseKitFaces()
{
    // Among other letters, an emoji would be looked for in the system's faces first, which draw some in outline: the
    // colour face comes first for the kit's faces.
    for (const char* family : {"Quicksand", "League Spartan"})
        QFont::insertSubstitution(family, "Noto Color Emoji");
}

// A display that is named but refuses us (gone, or closed to this user) makes Qt abort with a page of advice, so a
// child process tries it first, quietly.
bool Application::HasDisplay()
{
    static const bool answers = [] {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return false;
        // Once Qt runs, its choice stands.
        if (QCoreApplication::instance())
            return QGuiApplication::platformName() != "offscreen";
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGABRT, [](int) { _exit(EXIT_FAILURE); });
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            int argc = 1;
            char name[] = "lockerfray";
            char* argv[] = {name, nullptr};
            const QGuiApplication trial(argc, argv);
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }();
    return answers;
}

Application::Application(Options chosen) : options(std::move(chosen))
{
    options.dataFolder = PrepareDataFolder(options.dataFolder);
    current = this;
    Log::SetDataFolder(options.dataFolder);

    if (options.server)
        Settings::UseServer(*options.server);
    Settings::Override(options.settings);
    Log::SetConsoleLevel(Settings::Get("log.verbose", false) ? LogKind::Info : LogKind::Warning);
    if (options.seed)
        Random::Seed(*options.seed);

    UseKitFaces();

    threadMoves = std::make_unique<ThreadMoves>();
    QCoreApplication::instance()->installEventFilter(threadMoves.get());
    animationClock = std::make_unique<AnimationClock>();
    qml = std::make_unique<QQmlEngine>();
    qml->addImportPath("qrc:/qml");
    Image::InstallProvider(*qml);

    if (!options.hasWindow)
        hiddenRenderer = std::make_unique<QQuickRenderControl>();
    window = hiddenRenderer ? std::make_unique<QQuickWindow>(hiddenRenderer.get()) : std::make_unique<QQuickWindow>();
    window->setTitle("Lockerfray");
    window->setColor(QColor(0x24, 0x15, 0x0e));
    window->resize(Stage::BaseSize);
    window->installEventFilter(this);
    stage = new Stage(*window);

    if (options.hasSound)
        speaker = std::make_unique<Speaker>();
}

Application::~Application()
{
    Quit();
    // Scenes go before the kept objects that they may still use.
    for (const SceneObject& scene : SceneObject(stage).Children()) {
        if (scene != stage->KeptObjects())
            scene.DestroyImmediate();
    }
    SceneObject(stage->KeptObjects()).DestroyImmediate();
    Detail::EndAllRoutines();
    Preferences::Save();

    window->removeEventFilter(this);
    ResetRunState();
    speaker.reset();
    if (hiddenRenderer) {
        // Qt's software renderer frees a picture's texture only in a drawing that follows the picture's end.
        window->releaseResources();
        window->grabWindow();
    }
    hiddenRenderer.reset();
    window.reset();
    const std::vector<QPointer<QObject>> leftInEndedThreads = EndEngineThreads(*qml, *threadMoves);
    qml.reset();
    for (const QPointer<QObject>& object : leftInEndedThreads)
        delete object.data();
    animationClock.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetRunState();
    Log::SetDataFolder({});
    current = nullptr;
}

Application& Application::Current()
{
    if (!current)
        throw std::logic_error("No application is running");
    return *current;
}

bool Application::IsRunning()
{
    return current && !current->hasQuit;
}

int Application::Run()
{
    // On a small desktop the phone shrinks to fit.
    const QSize room = window->screen()->availableSize().shrunkBy({0, 40, 0, 0});
    if (room.height() < window->height())
        window->resize(window->size().scaled(room, Qt::KeepAspectRatio));
    window->setMinimumSize(Stage::BaseSize / 2);

    connect(window.get(), &QWindow::activeChanged, this, [this] { SetFocused(window->isActive()); });
    connect(window.get(), &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });

    // Ctrl+C in the terminal saves as closing the window does.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isInterrupted = true; });

    QElapsedTimer sinceLastFrame;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] {
        const double seconds = double(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.start();
        Step(seconds);
        if (hasQuit || isInterrupted)
            QCoreApplication::quit();
    });

    Step(0);
    window->show();
    sinceLastFrame.start();
    frames.start(FrameMilliseconds);
    const int exitCode = QCoreApplication::exec();
    disconnect(window.get(), nullptr, this, nullptr);
    return exitCode;
}

void Application::Step(double seconds)
{
    if (hasQuit)
        return;

    Time::Advance(seconds);
    Input::BeginFrame();
    animationClock->advance();
    Scenes::RunOperations();
    Lifecycle::Update();
    Wait::Run(Wait::Phase::AfterUpdate);
    Tween::UpdateAll();
    Lifecycle::LateUpdate();
    Wait::Run(Wait::Phase::EndOfFrame);
    Lifecycle::DestroyDue();
    Detail::EndCancelledRoutines();

    Preferences::Save();
    if (speaker)
        speaker->Feed();
    if (hiddenRenderer)
        hiddenRenderer->polishItems();
}

void Application::Quit()
{
    if (!std::exchange(hasQuit, true))
        Lifecycle::NotifyQuit();
}

void Application::SetFocused(bool focused)
{
    if (std::exchange(isFocused, focused) != focused && !hasQuit)
        Lifecycle::NotifyFocus(focused);
}

void Application::SetPaused(bool paused)
{
    if (std::exchange(isPaused, paused) != paused && !hasQuit)
        Lifecycle::NotifyPause(paused);
}

bool Application::eventFilter(QObject*, QEvent* event)
{
    Input::Record(*event);
    return false;
}

} // namespace Engine
