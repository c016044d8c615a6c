/*
 * Merges the JSON resources of the "Settings" folder into one document and answers lookups from
 * it. Override and UseServer change that same document, so a later Get or Host sees their result.
 * Get returns a reference into the document, which such a change may alter or remove.
 */
#include "engine/device/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/device/Resources.h"

#include <algorithm>

namespace Engine {

static Json& Document()
{
    struct Packaged {
        Packaged()
        {
            // List is sorted, so where two files set the same member, the later path wins. A file
            // that is not JSON counts as an empty object and changes nothing.
            for (const std::string& path : Resources::List("Settings"))
                document.merge_patch(Resources::LoadJson(path).value_or(Json::object()));
        }

        Json document = Json::object();
    };
    return RunState<Packaged>().document;
}

const Json& Settings::Get(std::string_view key)
{
    // Static, because a reference to it is returned.
    static const Json absent;
    std::string path = '/' + std::string(key);
    // "device.platform" becomes the JSON pointer "/device/platform".
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer(path);
    return Document().contains(pointer) ? Document().at(pointer) : absent;
}

void Settings::ReportWrongType(std::string_view key)
{
    Log::Error("The setting \"{}\" has the wrong type and is ignored", key);
}

std::string Settings::Host(std::string_view name)
{
    std::string address = Get(fmt::format("hosts.{}", name), std::string());
    // A value of the wrong type ends here too, since Get then falls back to the empty string.
    if (address.empty())
        throw std::runtime_error(fmt::format("The setting \"hosts.{}\" is missing", name));
    if (address.ends_with('/'))
        address.pop_back();
    return address;
}

void Settings::Override(const Json& overlay)
{
    Document().merge_patch(overlay);
}

void Settings::UseServer(std::string_view url)
{
    const QUrl server(QString::fromStdString(std::string(url)));
    // When "hosts" is absent, it is added as null, which the loop passes over without a step.
    for (Json& host : Document()["hosts"]) {
        if (!host.is_string())
            continue;

        // Edited as text, because an address may hold placeholders that QUrl would escape.
        const auto address = host.get<std::string>();
        // With "wss:" before the slashes and "host/v1" after them, the search starts at 6, behind
        // both slashes, and stops at 10, so "/v1" is kept as text. Without a path, find gives npos
        // and min takes the whole length.
        const std::size_t pathStart = std::min(address.find('/', address.find("//") + 2), address.size());
        QUrl origin(QString::fromStdString(address.substr(0, pathStart)));
        origin.setHost(server.host());
        if (!origin.scheme().startsWith("ws")) {
            origin.setScheme(server.scheme());
            // A server address without a port gives -1, which clears the host's old port.
            origin.setPort(server.port());
        }
        host = origin.toString().toStdString() + address.substr(pathStart);
    }
}

} // namespace Engine
