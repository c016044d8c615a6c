#include "engine/device/Resources.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

#include <QDirIterator>
#include <QQmlEngine>

#include <map>

namespace Engine {
namespace {

using FileIndex = std::map<std::string, QString, std::less<>>;

FileIndex IndexFolder(const QString& root)
{
    FileIndex index;
    for (QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const QString path = file.mid(root.size() + 1);
        index.emplace(path.left(path.lastIndexOf('.')).toStdString(), file);
    }
    return index;
}

const FileIndex& Assets()
{
    static const FileIndex index = IndexFolder(":/assets");
    return index;
}

QString Lookup(const FileIndex& index, std::string_view path)
{
    const auto found = index.find(path);
    return found == index.end() ? QString() : found->second;
}

Template* Compile(const QString& file)
{
    if (!file.endsWith(".qml"))
        return nullptr;

    struct Compiled {
        std::map<QString, QPointer<Template>> templates;
    };
    QPointer<Template>& compiled = RunState<Compiled>().templates[file];
    if (!compiled) {
        QQmlEngine& qml = Application::Current().Qml();
        compiled = new Template(&qml, QUrl("qrc" + file), &qml);
    }
    return compiled;
}

} // namespace

bool Resources::Exists(std::string_view path)
{
    return Assets().contains(path);
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string> paths;
    for (auto entry = Assets().lower_bound(prefix); entry != Assets().end() && entry->first.starts_with(prefix);
         ++entry)
        paths.push_back(entry->first);
    return paths;
}

QUrl Resources::Url(std::string_view path)
{
    return Exists(path) ? QUrl("qrc" + Lookup(Assets(), path)) : QUrl();
}

std::optional<std::string> Resources::LoadBytes(std::string_view path)
{
    QFile file(Lookup(Assets(), path));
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
    return Compile(Lookup(Assets(), path));
}

Template* Resources::LoadScene(std::string_view name)
{
    static const FileIndex scenes = IndexFolder(":/scenes");
    return Compile(Lookup(scenes, name));
}

} // namespace Engine
