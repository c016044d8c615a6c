/*
 * Drives the game from standard input: main applies the options to a GameHarness and starts it,
 * ExecuteInput reads the lines, and Execute looks up the first word of a line in a table and hands
 * the rest to a handler as Arguments. Handlers report failure by throwing. A command that throws
 * is answered with an error line and reading goes on, whereas a failure in the setup or the first
 * start ends the program. The exit status is a success only when no command failed.
 */
#include "engine/scene/Scenes.h"
#include "tests/harness/game/GameHarness.h"
#include "tests/harness/game/RandomPlayer.h"

#include <QGuiApplication>
#include <QKeySequence>

#include <iostream>
#include <map>

using namespace Engine;

namespace {

constexpr const char* Description =
    R"(Plays the game from commands on standard input, one a line, and answers each on one line.
With a display (xvfb-run) it draws 3D too.

  until SCENE [SECONDS]    step until the scene is loaded
  lobby                    skip the tutorial and step until the lobby's hub takes taps
  gone SCENE [SECONDS]     step until the scene is unloaded
  tap NAME [SECONDS]       step until the item can be tapped, and tap it
  tap X Y                  tap a point
  press X Y, move X Y, release, drag X Y X Y
  type TEXT, key NAME, focus on|off, wait SECONDS
  size WIDTH HEIGHT        resize the window
  add SCENE                load a scene on top of the others
  random SECONDS           tap, drag, type and look away at random
  restart                  quit the game and start it again
  dump                     what is visible, as JSON
  shot FILE                save a PNG of the window)";

/// What follows a command's name.
struct Arguments {
    QString line;
    // Filled from line when only line is given, so line has to stay declared before it. Repeated
    // spaces vanish here but remain in line, which type, key, focus and shot use whole.
    QStringList words = line.split(' ', Qt::SkipEmptyParts);

    std::string Word(qsizetype index) const
    {
        if (index >= words.size())
            throw std::runtime_error("an argument is missing");
        return words[index].toStdString();
    }

    double Number(qsizetype index) const
    {
        // With the argument missing altogether, Word throws first while the message is being
        // built, so the answer is "an argument is missing".
        if (!IsNumber(index))
            throw std::runtime_error(Word(index) + " is not a number");
        return words[index].toDouble();
    }

    bool IsNumber(qsizetype index) const
    {
        bool isNumber = false;
        return std::isfinite(words.value(index).toDouble(&isNumber)) && isNumber;
    }

    // The fallback stands in only for an absent word; one that is there but is not a number still
    // throws.
    double NumberOr(qsizetype index, double fallback) const { return index < words.size() ? Number(index) : fallback; }
    QPointF Point(qsizetype index) const { return {Number(index), Number(index + 1)}; }
};

void Tap(Harness& game, const Arguments& arguments)
{
    // The first word decides: "tap 100 200" is a point, "tap playButton 5" an item with a limit of
    // 5 seconds. "tap 100" counts as a point too, and throws for want of a Y.
    if (arguments.IsNumber(0))
        game.Tap(arguments.Point(0));
    else
        game.Tap(arguments.Word(0), arguments.NumberOr(1, 30));
}

void PressKey(Harness& game, const Arguments& arguments)
{
    const QKeySequence keys(arguments.line == "Back" ? "Escape" : arguments.line);
    if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
        throw std::runtime_error("there is no key " + arguments.Word(0));
    // Only the key of the first combination is passed on, without its modifiers.
    game.PressKey(keys[0].key());
}

void Focus(Harness&, const Arguments& arguments)
{
    if (arguments.line != "on" && arguments.line != "off")
        throw std::runtime_error("focus is on or off");
    Application::Current().SetFocused(arguments.line == "on");
}

void Shoot(Harness& game, const Arguments& arguments)
{
    // The path is the whole rest of the line, so it may hold spaces, and the format is PNG
    // whatever the extension.
    if (!game.Screenshot().save(arguments.line, "PNG"))
        throw std::runtime_error("cannot write " + arguments.Word(0));
}

std::string Execute(Harness& game, const QString& line)
{
    using Args = const Arguments&;
    // The cast in "lobby" holds because main passes a GameHarness. "random" builds a new player
    // from the same seed each time, and relies on Configure having set that seed.
    static const std::map<QString, void (*)(Harness&, Args)> Commands{
        {"until", [](Harness& h, Args a) { h.StepUntilScene(a.Word(0), a.NumberOr(1, 120)); }},
        {"lobby", [](Harness& h, Args) { static_cast<GameHarness&>(h).StepToLobby(); }},
        {"gone", [](Harness& h, Args a) { h.StepUntilGone(a.Word(0), a.NumberOr(1, 120)); }},
        {"tap", Tap},
        {"press", [](Harness& h, Args a) { h.Press(a.Point(0)); }},
        {"move", [](Harness& h, Args a) { h.MoveTo(a.Point(0)); }},
        {"release", [](Harness& h, Args) { h.Release(); }},
        {"drag", [](Harness& h, Args a) { h.Drag(a.Point(0), a.Point(2)); }},
        {"type", [](Harness& h, Args a) { h.Type(a.line.toStdString()); }},
        {"key", PressKey},
        {"focus", Focus},
        {"wait", [](Harness& h, Args a) { h.StepFor(a.Number(0)); }},
        {"size", [](Harness& h, Args a) { h.Resize(int(a.Number(0)), int(a.Number(1))); }},
        {"add", [](Harness& h, Args a) { h.Await(Scenes::Add(a.Word(0))); }},
        {"random", [](Harness& h, Args a) { RandomPlayer(h, *h.options.seed).PlayFor(a.Number(0)); }},
        {"restart", [](Harness& h, Args) { h.Start(); }},
        {"shot", Shoot},
    };

    const QString name = line.section(' ', 0, 0);
    if (name == "dump")
        return ToText(game.Dump());
    if (!Commands.contains(name))
        throw std::runtime_error("unknown command " + name.toStdString());
    // "tap playButton 5" arrives here as the name "tap" and the line "playButton 5".
    Commands.at(name)(game, {line.section(' ', 1)});
    return "ok";
}

void Configure(GameHarness& game, const QCommandLineParser& parser)
{
    const Options given = Options::From(parser);
    game.options.hasWindow = Application::HasDisplay();
    game.options.server = given.server;
    // Merged over the harness's own settings, so those not given keep their values.
    game.options.settings.merge_patch(given.settings);
    game.keepsRealTime = given.server.has_value();
    if (!given.dataFolder.empty()) {
        game.options.dataFolder = given.dataFolder;
        game.serverOptions.dataDir = given.dataFolder / "server";
    }

    bool isNumber = false;
    game.options.seed = parser.value("seed").toUInt(&isNumber);
    if (!isNumber)
        throw std::runtime_error("--seed takes a whole number");
}

bool ExecuteInput(Harness& game)
{
    bool allSucceeded = true;
    for (std::string input; std::getline(std::cin, input);) {
        const QString line = QString::fromStdString(input).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        try {
            std::cout << Execute(game, line) << std::endl;
        } catch (const std::exception& error) {
            // Folds line breaks in the message into spaces, to keep the answer on one line.
            std::cout << "error: " << QString(error.what()).simplified().toStdString() << std::endl;
            allSucceeded = false;
        }
    }
    return allSucceeded;
}

} // namespace

/// Leaks are the tests' business; the system's software GL would report its own here.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char* argv[])
{
    Application::PrepareProcess(Application::HasDisplay());
    const QGuiApplication qt(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(Description);
    parser.addHelpOption();
    Options::Declare(parser);
    parser.addOption({"seed", "Decides everything random, in the game and in its server (1).", "N", "1"});
    parser.process(qt);

    try {
        GameHarness game;
        Configure(game, parser);
        game.Start();
        return ExecuteInput(game) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lockerfray-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
