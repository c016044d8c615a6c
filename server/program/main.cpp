/*
 * Turns the command line into server options, builds the server and runs it on a single Qt event
 * loop, where a timer calls its Tick. Exceptions from reading the options or from starting up are
 * printed to stderr and give a failing exit code.
 */
#include "server/LocalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <fmt/format.h>

#include <limits>

namespace {

constexpr std::chrono::milliseconds TickInterval(20);

// Parses 64 bits and checks the range before the cast, so nothing is cut off silently: for a
// 16-bit port, 65535 passes and 65536 is refused. Text that is not a number, a negative number or
// an empty value is refused too.
template <typename Number>
Number NumberOption(const QCommandLineParser& parser, const char* name)
{
    constexpr Number max = std::numeric_limits<Number>::max();
    bool isNumber = false;
    const auto value = parser.value(name).toULongLong(&isNumber);
    if (!isNumber || value > max)
        throw std::runtime_error(fmt::format("--{} needs a number from 0 to {}", name, max));
    return static_cast<Number>(value);
}

Server::Options ReadOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Lockerfray's backends on this computer.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The HTTP port (2566); 0 picks a free one.", "N", "2566"},
        {"room-port", "The rooms' port (2567); 0 picks a free one.", "N", "2567"},
        {"data-dir", "Where the players are kept.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"seed", "Decides lots, bots and chests (random).", "N",
         QString::number(QRandomGenerator::global()->generate())},
        {"admin-key", "Opens the admin calls to this key.", "KEY"},
        {"log-token", "Opens the log intake to this token.", "TOKEN"},
    });
    // For --help or an unknown option this call ends the process itself, so neither reaches the
    // lines below.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());

    return {.port = NumberOption<std::uint16_t>(parser, "port"),
            .roomPort = NumberOption<std::uint16_t>(parser, "room-port"),
            .dataDir = parser.value("data-dir").toStdString(),
            .seed = NumberOption<std::uint32_t>(parser, "seed"),
            .adminKey = parser.value("admin-key").toStdString(),
            .logToken = parser.value("log-token").toStdString()};
}

} // namespace

// Every change is committed before it is answered, so any signal may end the server.
int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    // This has to come before ReadOptions, because the default data directory is derived from the
    // application name.
    QCoreApplication::setApplicationName("lockerfray-server");
    try {
        Server::LocalServer server(ReadOptions(app));
        // Declared after the server, so it is destroyed first and cannot call Tick on a server
        // that is gone.
        QTimer ticker;
        ticker.callOnTimeout([&server] { server.Tick(); });
        ticker.start(TickInterval);

        fmt::print("listening on {}\n", server.HttpUrl());
        // Output to a pipe is buffered, and without the flush the line could stay unseen while the
        // event loop runs.
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        fmt::print(stderr, "lockerfray-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
