/*
 * Starts the game: prepares Qt, reads the options, creates the application, launches the first
 * scene and returns the exit code of the main loop. An exception on the way is printed to stderr
 * and ends the process with a failure code.
 */
#include "app/Launch.h"
#include "engine/app/Application.h"

#include <QGuiApplication>

#include <fmt/format.h>

using Engine::Application;

int main(int argc, char* argv[])
{
    // Without a display Qt would abort before the options are even read.
    Application::PrepareProcess(Application::HasDisplay());
    const QGuiApplication qt(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Bid on storage lots, sell what you win and climb through the cities.");
    parser.addHelpOption();
    Engine::Options::Declare(parser);
    // Ends the process itself for the help option or an unknown one, so the help can be read even
    // without a display, which is checked later.
    parser.process(qt);

    try {
        const Engine::Options options = Engine::Options::From(parser);
        if (!Application::HasDisplay())
            throw std::runtime_error("There is no display to open the game's window on");

        // Launch starts the game in the current application, so this object has to exist first.
        Application application(options);
        Zarvex::Launch();
        return application.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "lockerfray: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
