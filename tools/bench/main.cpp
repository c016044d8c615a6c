#include "ads/mediation/config/AdsConfigParser.h"
#include "app/Launch.h"
#include "engine/device/Resources.h"
#include "engine/testing/Inspection.h"
#include "framework/logging/StackTraceSanitizer.h"
#include "framework/signals/GameServices.h"
#include "game/core/flow/RouterService.h"
#include "tests/harness/game/AuctionHarness.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <ranges>

using namespace Engine;
using namespace Zarvex;
using namespace std::chrono;

namespace {

constexpr const char* Description =
    R"(Measures the game as it is built against the local server, and prints the figures as one JSON object.
It needs a display with OpenGL, such as xvfb-run gives, and the game's other programs beside it.)";

constexpr int StartRuns = 3;
constexpr double IdleSeconds = 10;
constexpr double DrawingSeconds = 4;
constexpr int MeasuredFromAuction = 5;
constexpr double SlowFrameMilliseconds = 16;
constexpr QSize PhoneSize(540, 960);
/// Locations added to the ads answer of a start, far more than a configuration may use.
constexpr int LargeAdsLocations = 20'000;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

/// A figure of this process from /proc/self/status, in megabytes.
double ProcessMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    Fail(fmt::format("this system does not tell {}", field));
}

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Round(double value, int decimals = 2)
{
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        Fail("nothing was measured");
    std::ranges::sort(values);
    return values[std::max<size_t>(1, size_t(std::ceil(share * double(values.size())))) - 1];
}

/// The options that every part of a run passes on to the next.
struct Setting {
    QString dataFolder;
    QString server;
    int auctions = 50;
};

// The parts below run in processes of their own, so that each one's memory and start are its own.

/// Signs a player in and takes them through the tutorial, so that later starts are those of a returning player.
Json PrepareReturningPlayer(const Setting& setting)
{
    GameHarness game;
    game.options.hasWindow = false;
    game.options.server = setting.server.toStdString();
    game.options.dataFolder = setting.dataFolder.toStdString();
    game.keepsRealTime = true;
    game.Start();
    game.StepToLobby();
    return Json::object();
}

bool LobbyTakesTaps()
{
    const auto router = GameServices::GetService<RouterService>();
    if (!Scenes::IsLoaded("LobbyUI") || !router || router->IsOpening())
        return false;
    const auto objects = Inspection::VisibleObjects();
    const auto play = std::ranges::find(objects, "playButton", &SceneObject::Name);
    return play != objects.end() && Inspection::TapPoint(*play).has_value();
}

/// Starts the game as its own program does, says "ready" once the lobby takes taps, then leaves it alone for a while.
Json StartAndIdle(const Setting& setting, double idleSeconds)
{
    Options options;
    options.server = setting.server.toStdString();
    options.dataFolder = setting.dataFolder.toStdString();
    options.hasWindow = Application::HasDisplay();
    Application application(options);
    Launch();

    double idleFrom = 0, idleProcessor = 0;
    QElapsedTimer idle;
    Json figures;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.callOnTimeout([&] {
        if (!idle.isValid()) {
            if (!LobbyTakesTaps())
                return;
            std::cout << "ready" << std::endl;
            idle.start();
            idleProcessor = ProcessorSeconds();
            watch.setInterval(100);
            return;
        }
        if (idle.elapsed() < idleSeconds * 1000)
            return;
        idleFrom = double(idle.elapsed()) / 1000;
        figures["idle_cpu_percent"] = Round((ProcessorSeconds() - idleProcessor) / idleFrom * 100);
        application.Quit();
    });
    watch.start(5);
    if (application.Run() != 0 || figures.is_null())
        Fail("the game did not reach a lobby that takes taps");
    return figures;
}

/// Marks every 3D view for drawing, for a 3D view that sees no change is not drawn again.
void DirtyViews(QQuickWindow& window)
{
    for (QQuickItem* item : window.contentItem()->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuick3DViewport"))
            item->update();
    }
}

/// Frames drawn in full per second of real time, while a frame runs before each drawing.
double DrawingRate(QQuickWindow& window, const std::function<void()>& frame)
{
    int drawn = 0;
    const auto counter = QObject::connect(&window, &QQuickWindow::afterRendering, [&] { ++drawn; });
    QElapsedTimer clock;
    for (clock.start(); clock.elapsed() < DrawingSeconds * 1000;) {
        frame();
        DirtyViews(window);
        window.grabWindow();
    }
    QObject::disconnect(counter);
    return drawn / (double(clock.elapsed()) / 1000);
}

double BareRate()
{
    QQuickView view;
    view.setSource(QUrl("qrc:/bench/scenes/Bare.qml"));
    if (view.status() != QQuickView::Ready)
        Fail("the bare scene cannot be loaded");
    view.resize(PhoneSize);
    view.show();
    QObject* scene = view.rootObject();
    return DrawingRate(view, [scene] { scene->setProperty("turn", scene->property("turn").toDouble() + 0.5); });
}

class Bench : public AuctionHarness {
public:
    explicit Bench(bool withWindow)
    {
        options.hasWindow = withWindow;
        frameTimed = [this](FrameWork work) {
            if (!isTiming)
                return;
            const auto milliseconds = [](nanoseconds time) { return duration<double, std::milli>(time).count(); };
            frames.push_back(milliseconds(work.wall));
            processorFrames.push_back(milliseconds(work.processor));
            if (frames.back() > SlowFrameMilliseconds)
                slowFrames.push_back({{"ms", Round(frames.back())},
                                      {"processor_ms", Round(processorFrames.back())},
                                      {"scenes", Scenes::LoadedNames()}});
        };
    }

    /// An auction that the bots let the player lead: from the lobby's play button to the lobby again.
    void PlayAuction(const std::function<void()>& whileBidding)
    {
        isTiming = true;
        JoinAuction();
        StepUntilLot(0, LotStatus::PLAY);
        whileBidding();
        FinishAuction();
        isTiming = false;
    }

    /// Frames from the release of the bid button to the bid shown above it.
    int BidEcho()
    {
        const int bid = Room().GetNextBidValue();
        const auto point = PointOf("bidButton");
        Press(point);
        Step(7);
        Release();
        for (int echo = 1; echo <= 60; ++echo) {
            Step();
            if (TextOf("bidValueTxt") == std::to_string(bid))
                return echo;
        }
        Fail("the bid never showed");
    }

    QPointF PointOf(std::string_view name)
    {
        StepUntil([&] { return CanTap(name); }, 30);
        for (const SceneObject& object : Inspection::VisibleObjects() | std::views::reverse) {
            if (object.Name() == name)
                return *Inspection::TapPoint(object);
        }
        Fail(fmt::format("{} cannot be tapped", name));
    }

    /// Lets go of what the bench itself keeps, so that only the game's own memory remains.
    void Forget()
    {
        frames = {};
        processorFrames = {};
        logs = {};
    }

    std::vector<double> frames;
    std::vector<double> processorFrames;
    /// With the scenes that were loaded then, to tell where the time went.
    Json slowFrames = Json::array();

private:
    bool isTiming = false;
};

/// One auction without drawing: what a frame costs the main thread, and how soon a bid shows.
Json PlayUndrawn()
{
    Bench game(false);
    game.Start();
    game.StepToLobby();
    game.GetServer().GetSwitches().bots = Server::BotPlay::NeverBid;
    int echo = 0;
    game.PlayAuction([&] { echo = game.BidEcho(); });

    return {{"frame_logic_p99_ms", Round(Percentile(game.frames, 0.99))},
            {"frame_logic_max_ms", Round(Percentile(game.frames, 1))},
            {"frame_processor_p99_ms", Round(Percentile(game.processorFrames, 0.99))},
            {"frame_processor_max_ms", Round(Percentile(game.processorFrames, 1))},
            {"frame_logic_frames", game.frames.size()},
            {"slow_frames", game.slowFrames},
            {"bid_echo_frames", echo}};
}

/// One auction drawn in a window with the system's GL, then the bare scene.
Json PlayDrawn()
{
    Json figures;
    {
        Bench game(true);
        game.Start();
        game.Resize(PhoneSize.width(), PhoneSize.height());
        game.StepToLobby();
        game.GetServer().GetSwitches().bots = Server::BotPlay::NeverBid;
        game.PlayAuction([&] {
            game.Tap("bidButton");
            figures["auction_fps"] = Round(DrawingRate(Application::Current().Window(), [&] { game.Step(); }), 1);
        });
        figures["peak_rss_mb"] = Round(ProcessMegabytes("VmHWM"), 1);
    }
    figures["bare_fps"] = Round(BareRate(), 1);
    figures["fps_ratio"] = Round(figures["auction_fps"].get<double>() / figures["bare_fps"].get<double>());
    return figures;
}

/// Many auctions in a row, in which the bots always outbid the player, and what the memory does over them.
Json PlayMany(int auctions)
{
    Bench game(false);
    game.Start();
    game.StepToLobby();
    game.GetServer().GetSwitches().bots = Server::BotPlay::AlwaysOutbid;
    double from = 0;
    for (int auction = 1; auction <= auctions; ++auction) {
        game.PlayAuction([&] { game.Tap("bidButton"); });
        game.Forget();
        if (auction == MeasuredFromAuction)
            from = ProcessMegabytes("VmRSS");
    }
    const double to = ProcessMegabytes("VmRSS");
    return {{"rss_growth_percent", Round((to - from) / from * 100)},
            {"rss_mb_at_auction_5", Round(from, 1)},
            {fmt::format("rss_mb_at_auction_{}", auctions), Round(to, 1)}};
}

/// The server's own ads answer with this many locations more, each served by its three networks, and as many ids
/// for the networks that take one per location.
std::string LargeAdsAnswer(int locations)
{
    Json answer = ParseJson(Resources::LoadBytes("Server/ads").value()).value();
    Json& ads = answer.at("ads_json");
    Json& types = ads.at("types").at("incentivizedInterstitial");
    for (int location = 0; location < locations; ++location)
        types[fmt::format("location{}", location)] = {{"networks", {"vungle", "adcolony", "adx"}}};
    for (Json& network : ads.at("networks")) {
        Json& parameters = network.at("networkParams");
        if (!parameters.contains("incentivizedInterstitialIds"))
            continue;
        for (int location = 0; location < locations; ++location)
            parameters.at("incentivizedInterstitialIds")[fmt::format("location{}", location)] =
                fmt::format("{}-{}", network.at("name").get<std::string>(), location);
    }
    return ToText(answer);
}

/// A returning player's start with the server in the process on the stepped clock, so that the time is all the
/// game's own work: the real time from the start to a lobby that takes taps, with the server's ads answer as it is
/// or with many locations more, and the process's peak memory over that start and the player's first.
Json StartWithAds(int extraLocations)
{
    GameHarness game;
    game.options.hasWindow = false;
    game.Start();
    game.StepToLobby();
    if (extraLocations > 0)
        game.GetServer().Inject({.path = "/ads-config/v1/configs",
                                 .count = Server::Fault::Always,
                                 .status = 200,
                                 .body = LargeAdsAnswer(extraLocations)});
    QElapsedTimer clock;
    clock.start();
    game.RestartToLobby();
    return {{"ms", Round(double(clock.nsecsElapsed()) / 1e6, 0)}, {"peak_rss_mb", Round(ProcessMegabytes("VmHWM"), 1)}};
}

/// Looks up every member of every object of a document by its name, as readers of our formats do.
std::size_t ReadEveryMember(const Json& value)
{
    std::size_t found = 0;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            found += value.find(key) != value.end() ? 1 + ReadEveryMember(member) : 0;
    } else if (value.is_array()) {
        for (const Json& element : value)
            found += ReadEveryMember(element);
    }
    return found;
}

/// Microseconds to parse the documents and read every member of them by name: the median of many rounds.
double ReadingMicroseconds(const std::vector<std::string>& documents, int rounds, std::size_t& members)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = steady_clock::now();
        members = 0;
        for (const std::string& text : documents) {
            const auto json = ParseJson(text);
            if (!json)
                Fail("a document of the game is not JSON");
            members += ReadEveryMember(*json);
        }
        times.push_back(duration<double, std::micro>(steady_clock::now() - start).count());
    }
    return Percentile(times, 0.5);
}

/// Reading JSON: the game's own documents, and one object of a size that only damage or a hostile server gives.
Json ReadJson()
{
    constexpr int Rounds = 200;
    constexpr int LargeMembers = 100'000;
    std::vector<std::string> documents;
    std::size_t bytes = 0;
    for (const char* folder : {"Localization", "Server", "Settings", "VNRemoteConfig", "VNShop"}) {
        for (const std::string& path : Resources::List(folder)) {
            if (const auto text = Resources::LoadBytes(path); text && ParseJson(*text)) {
                bytes += text->size();
                documents.push_back(*text);
            }
        }
    }
    std::size_t members = 0;
    const double ordinary = ReadingMicroseconds(documents, Rounds, members);

    Json large = Json::object();
    for (int member = 0; member < LargeMembers; ++member)
        large[fmt::format("product{}", member)] = {{"count", member}};
    std::size_t largeMembers = 0;
    const double big = ReadingMicroseconds({ToText(large)}, 1, largeMembers);
    // An ads configuration of as many networks as locations, each location with a network of its own.
    constexpr int AdsEntries = 20'000;
    Json adNetworks = Json::array();
    Json adLocations = Json::object();
    for (int entry = 0; entry < AdsEntries; ++entry) {
        adNetworks.push_back({{"name", fmt::format("n{}", entry)}, {"type", {"interstitial"}}});
        adLocations[fmt::format("l{}", entry)] = {{"networks", {fmt::format("n{}", entry)}}};
    }
    const std::string adsText = ToText(
        {{"ads_json",
          {{"configs", Json::object()}, {"networks", adNetworks}, {"types", {{"interstitials", adLocations}}}}}});
    const auto adsStart = steady_clock::now();
    const auto ads = VNCore::AdsConfigParser().Parse(adsText);
    const double adsMs = duration<double, std::milli>(steady_clock::now() - adsStart).count();
    if (!ads || ads->MediationConfigs.empty())
        Fail("the large ads configuration was not read");

    return {{"json_read_us", Round(ordinary, 0)},
            {"json_read_documents", documents.size()},
            {"json_read_bytes", bytes},
            {"json_read_members", members},
            {"json_large_object_ms", Round(big / 1000, 0)},
            {"json_large_object_members", largeMembers},
            {"ads_config_large_ms", Round(adsMs, 0)},
            {"ads_config_large_entries", AdsEntries}};
}

/// Takes the stack at a given depth below this function, as deep as the stacks of real reports.
[[gnu::noinline]] std::string StackAtDepth(int depth)
{
    if (depth > 0) {
        std::string stack = StackAtDepth(depth - 1);
        // Keeps the call from becoming a jump, which would leave no frame.
        asm volatile("" ::: "memory");
        return stack;
    }
    return VNCore::CaptureStack();
}

/// Taking a crash report's stack once the places on it were named by an earlier capture.
Json CaptureStacks()
{
    constexpr int Depth = 36;
    constexpr int Rounds = 1000;
    const std::size_t frames = std::ranges::count(StackAtDepth(Depth), '\n');
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = steady_clock::now();
        if (std::ranges::count(StackAtDepth(Depth), '\n') != std::ptrdiff_t(frames))
            Fail("two captures of one stack differ");
        times.push_back(duration<double, std::micro>(steady_clock::now() - start).count());
    }
    return {{"stack_capture_us", Round(Percentile(times, 0.5), 1)}, {"stack_capture_frames", frames}};
}

Json RunPart(const QString& part, const Setting& setting)
{
    if (part == "player")
        return PrepareReturningPlayer(setting);
    if (part == "start")
        return StartAndIdle(setting, 0);
    if (part == "idle")
        return StartAndIdle(setting, IdleSeconds);
    if (part == "undrawn")
        return PlayUndrawn();
    if (part == "drawn")
        return PlayDrawn();
    if (part == "many")
        return PlayMany(setting.auctions);
    if (part == "json")
        return ReadJson();
    if (part == "stacks")
        return CaptureStacks();
    if (part == "ads")
        return StartWithAds(0);
    if (part == "largeads")
        return StartWithAds(LargeAdsLocations);
    Fail("there is no part " + part.toStdString());
}

// The parts above are orchestrated from here.

QString Sibling(const QString& program)
{
    return QCoreApplication::applicationDirPath() + '/' + program;
}

QProcessEnvironment SoftwareGl()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LIBGL_ALWAYS_SOFTWARE", "1");
    return environment;
}

/// Waits for a line from a process, up to a limit; empty once it has ended without one.
QString ReadLine(QProcess& process, int milliseconds)
{
    QElapsedTimer waited;
    for (waited.start(); !process.canReadLine();) {
        if (waited.hasExpired(milliseconds) || !process.waitForReadyRead(int(milliseconds - waited.elapsed())))
            return process.canReadLine() ? QString(process.readLine()).trimmed() : QString();
    }
    return QString(process.readLine()).trimmed();
}

class Runner {
public:
    explicit Runner(Setting chosen) : setting(std::move(chosen)), root(setting.dataFolder) {}

    Json Run()
    {
        StartServer();
        setting.dataFolder = root.filePath("game");
        Part("player", setting.dataFolder);

        std::vector<double> starts;
        for (int run = 1; run <= StartRuns; ++run) {
            QElapsedTimer clock;
            QProcess game;
            Spawn(game, "start", setting.dataFolder);
            clock.start();
            game.waitForStarted();
            if (ReadLine(game, 60'000) != "ready")
                Fail("the game did not reach the lobby");
            starts.push_back(double(clock.nsecsElapsed()) / 1e6);
            Finish(game, "start");
        }
        std::ranges::sort(starts);

        // The same start without a display runs the same frames, and draws nothing.
        QProcess undrawn;
        QProcessEnvironment environment = SoftwareGl();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        undrawn.setProcessEnvironment(environment);
        const Json idle = Finish(Spawn(undrawn, "idle", setting.dataFolder), "idle");

        const Json logic = Part("undrawn");
        const Json drawn = Part("drawn");
        const Json many = Part("many");
        const Json json = Part("json");
        const Json stacks = Part("stacks");
        const Json plainAds = Part("ads");
        const Json largeAds = Part("largeads");

        Json figures{{"start_to_lobby_ms", Round(starts[starts.size() / 2], 0)},
                     {"frame_logic_p99_ms", logic.at("frame_logic_p99_ms")},
                     {"frame_logic_max_ms", logic.at("frame_logic_max_ms")},
                     {"bid_echo_frames", logic.at("bid_echo_frames")},
                     {"auction_fps", drawn.at("auction_fps")},
                     {"bare_fps", drawn.at("bare_fps")},
                     {"idle_cpu_percent", idle.at("idle_cpu_percent")},
                     {"peak_rss_mb", drawn.at("peak_rss_mb")},
                     {"rss_growth_percent", many.at("rss_growth_percent")},
                     {"json_read_us", json.at("json_read_us")},
                     {"start_large_ads_ms", largeAds.at("ms")}};
        figures["details"] = {{"start_to_lobby_runs_ms", starts},
                              {"frame_logic_frames", logic.at("frame_logic_frames")},
                              {"frame_processor_p99_ms", logic.at("frame_processor_p99_ms")},
                              {"frame_processor_max_ms", logic.at("frame_processor_max_ms")},
                              {"slow_frames", logic.at("slow_frames")},
                              {"fps_ratio", drawn.at("fps_ratio")},
                              {"auctions", setting.auctions},
                              {"start_large_ads_locations", LargeAdsLocations},
                              {"start_large_ads_peak_rss_mb", largeAds.at("peak_rss_mb")},
                              {"start_plain_ads_ms", plainAds.at("ms")},
                              {"start_plain_ads_peak_rss_mb", plainAds.at("peak_rss_mb")}};
        for (const Json* part : {&many, &json, &stacks}) {
            for (const auto& [key, value] : part->items()) {
                if (!figures.contains(key))
                    figures["details"][key] = value;
            }
        }
        server.kill();
        server.waitForFinished();
        return figures;
    }

private:
    void StartServer()
    {
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.setProcessEnvironment(SoftwareGl());
        server.start(Sibling("lockerfray-server"),
                     {"--port", "0", "--room-port", "0", "--data-dir", root.filePath("server")});
        const QString line = ReadLine(server, 20'000);
        if (!line.contains("listening on "))
            Fail("the local server did not start: " + line.toStdString() + server.readAllStandardError().toStdString());
        setting.server = line.section("listening on ", 1).trimmed();
    }

    QProcess& Spawn(QProcess& process, const QString& part, const QString& dataFolder) const
    {
        if (process.processEnvironment().isEmpty())
            process.setProcessEnvironment(SoftwareGl());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{"--part",       part,         "--server",
                              setting.server, "--auctions", QString::number(setting.auctions)};
        if (!dataFolder.isEmpty())
            arguments << "--data-dir" << dataFolder;
        process.start(QCoreApplication::applicationFilePath(), arguments);
        return process;
    }

    Json Finish(QProcess& process, const QString& part) const
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            Fail(fmt::format("measuring the {} failed", part.toStdString()));
        const auto figures = ParseJson(process.readAllStandardOutput().trimmed().split('\n').last().toStdString());
        if (!figures)
            Fail(fmt::format("measuring the {} gave no figures", part.toStdString()));
        return *figures;
    }

    Json Part(const QString& part, const QString& dataFolder = {})
    {
        QProcess process;
        Spawn(process, part, dataFolder);
        return Finish(process, part);
    }

    Setting setting;
    QDir root;
    QProcess server;
};

} // namespace

int main(int argc, char* argv[])
{
    Application::PrepareProcess(Application::HasDisplay());
    const QGuiApplication qt(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(Description);
    parser.addHelpOption();
    parser.addOption({"auctions", "How many auctions in a row show the memory's growth (50, at least 6).", "N", "50"});
    parser.addOption(
        {"data-dir", "Where the server and the returning player keep their data (a temporary folder).", "DIR"});
    QCommandLineOption part("part", "One part of a run, in a process of its own.", "NAME");
    QCommandLineOption server("server", "The server of that part.", "URL");
    for (QCommandLineOption* inner : {&part, &server}) {
        inner->setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(*inner);
    }
    parser.process(qt);

    try {
        Setting setting{.dataFolder = parser.value("data-dir"), .server = parser.value(server)};
        bool isNumber = false;
        setting.auctions = parser.value("auctions").toInt(&isNumber);
        if (!isNumber || setting.auctions <= MeasuredFromAuction)
            Fail(fmt::format("--auctions takes a whole number above {}", MeasuredFromAuction));
        if (!Application::HasDisplay() && parser.value(part) != "idle")
            Fail("there is no display; run it under xvfb-run");

        if (parser.isSet(part)) {
            std::cout << ToText(RunPart(parser.value(part), setting)) << std::endl;
            return EXIT_SUCCESS;
        }
        QTemporaryDir player;
        if (setting.dataFolder.isEmpty())
            setting.dataFolder = player.path();
        std::cout << ToText(Runner(setting).Run(), 2) << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lockerfray-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
