/*
 * Turns a parsed command line into Options, or throws with one line for the user. Declare must run
 * before the parser parses, since From reads the same option names back. Fields that no option
 * sets, such as seed and hasSound, keep their defaults.
 */
#include "engine/app/Options.h"

#include "engine/device/Files.h"

#include <QUrl>

#include <fmt/format.h>

namespace Engine {

void Options::Declare(QCommandLineParser& parser)
{
    parser.addOptions({
        {"server", "Use this server for every host setting.", "URL"},
        {"data-dir", "Keep the player's data in this folder.", "DIR"},
        {"config", "Lay this JSON file over the packaged settings.", "FILE"},
    });
}

Options Options::From(const QCommandLineParser& parser)
{
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("Unexpected argument " + parser.positionalArguments().first().toStdString());

    Options options{.dataFolder = parser.value("data-dir").toStdString()};
    if (parser.isSet("server")) {
        options.server = parser.value("server").toStdString();
        const QUrl url(parser.value("server"), QUrl::StrictMode);
        // Without a scheme, localhost:2566 parses as the scheme "localhost" with no host, so the
        // host test refuses it.
        if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
            throw std::runtime_error("--server takes an address such as http://127.0.0.1:2566, not " + *options.server);
    }

    if (parser.isSet("config")) {
        const std::string file = parser.value("config").toStdString();
        constexpr std::uintmax_t LargestSettings = 16 << 20;
        // Anything but a regular file is refused with its reason.
        const auto text = Files::Read(file, LargestSettings);
        const auto settings = text ? ParseJson(*text) : std::nullopt;
        // An unreadable file leaves text null, while bad JSON or a top-level array such as [1]
        // gets the other message.
        if (!settings || !settings->is_object())
            throw std::runtime_error(fmt::format("{} {}", file, text ? "is not a JSON object" : "cannot be read"));
        options.settings = *settings;
    }
    return options;
}

} // namespace Engine
