#pragma once

#include "engine/core/Json.h"

#include <QCommandLineParser>

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// How one run of the application is set up.
struct Options {
    std::filesystem::path dataFolder;
    /// Laid over the packaged settings.
    Json settings = Json::object();
    /// Takes the place of every packaged host.
    std::optional<std::string> server;
    std::optional<std::uint32_t> seed;
    /// Without a window scenes are laid out and take input as usual, and are drawn only for a screenshot.
    bool hasWindow = true;
    bool hasSound = true;

    /// Adds --server, --data-dir and --config to a program's command line.
    static void Declare(QCommandLineParser& parser);
    /// Throws std::runtime_error, with one line for the user, on a bad value.
    static Options From(const QCommandLineParser& parser);
};

} // namespace Engine
