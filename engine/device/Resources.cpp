/*
 * Finds resources by path in the indexes of the app and the loaded bundles, and gives them out as
 * addresses, bytes, JSON or QML templates. The loaders rest on Lookup, whose empty string means
 * "not found" and which they turn into an empty address, nullopt or null. Templates also pass
 * through Compile, which keeps one per file, so a scene begun by PrepareScene is what LoadScene
 * later finds.
 */
#include "engine/device/Resources.h"

#include "engine/app/Application.h"
#include "engine/bundles/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

#include <QFile>
#include <QQmlEngine>

#include <map>
#include <set>
#include <utility>

namespace Engine {
namespace {

/// The app's own comes first, so that no bundle can replace what the app ships.
std::vector<const ResourceIndex*> Indexes()
{
    // The app's index is built once, while the list around it is made anew at each call and so
    // follows Bundle::Loaded().
    static const ResourceIndex packaged(":");
    std::vector indexes{&packaged};
    for (const auto& bundle : Bundle::Loaded())
        indexes.push_back(&bundle->Index());
    return indexes;
}

// The first index that has the path wins; the member pointer chooses between assets and scenes.
QString Lookup(std::string_view path, ResourceIndex::Folder ResourceIndex::* folder = &ResourceIndex::assets)
{
    for (const ResourceIndex* index : Indexes()) {
        if (const auto found = (index->*folder).find(path); found != (index->*folder).end())
            return found->second;
    }
    return {};
}

Template* Compile(const QString& file, Template::CompilationMode mode = Template::PreferSynchronous)
{
    // Also turns away the empty string that Lookup gives for an unknown path.
    if (!file.endsWith(".qml"))
        return nullptr;

    struct Compiled {
        std::map<QString, QPointer<Template>> templates;
    };
    // A QPointer turns null when its template is destroyed, so a stale entry leads to a new
    // template below, not to a dangling pointer.
    QPointer<Template>& compiled = RunState<Compiled>().templates[file];
    // A template that is still being compiled aside cannot be copied yet; a new one waits for that same work.
    if (compiled && compiled->isLoading() && mode != Template::Asynchronous)
        std::exchange(compiled, nullptr)->deleteLater();
    if (!compiled) {
        QQmlEngine& qml = Application::Current().Qml();
        // A file ":/scenes/Main.qml" becomes "qrc:/scenes/Main.qml". The engine is the parent and
        // so owns the template.
        compiled = new Template(&qml, QUrl("qrc" + file), mode, &qml);
    }
    return compiled;
}

} // namespace

bool Resources::Exists(std::string_view path)
{
    return !Lookup(path).isEmpty();
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    const std::string prefix = std::string(folder) + '/';
    std::set<std::string> paths;
    for (const ResourceIndex* index : Indexes()) {
        // Keys are sorted, so those with the prefix stand together from here on. The slash in the
        // prefix keeps "uikit/A" out of the folder "ui", and the set drops paths that several
        // indexes share.
        auto entry = index->assets.lower_bound(prefix);
        for (; entry != index->assets.end() && entry->first.starts_with(prefix); ++entry)
            paths.insert(entry->first);
    }
    return {paths.begin(), paths.end()};
}

QUrl Resources::Url(std::string_view path)
{
    return Exists(path) ? QUrl("qrc" + Lookup(path)) : QUrl();
}

std::optional<std::string> Resources::LoadBytes(std::string_view path)
{
    QFile file(Lookup(path));
    if (!Exists(path) || !file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

std::optional<Json> Resources::LoadJson(std::string_view path)
{
    const auto text = LoadBytes(path);
    if (!text)
        return std::nullopt;

    auto json = ParseJson(*text);
    if (!json)
        Log::Error("The resource \"{}\" is not JSON", path);
    return json;
}

Template* Resources::LoadTemplate(std::string_view path)
{
    return Compile(Lookup(path));
}

Template* Resources::LoadScene(std::string_view name)
{
    return Compile(Lookup(name, &ResourceIndex::scenes));
}

void Resources::PrepareScene(std::string_view name)
{
    Compile(Lookup(name, &ResourceIndex::scenes), Template::Asynchronous);
}

} // namespace Engine
