#include "engine/device/Files.h"

#include <QFile>
#include <QSaveFile>

#include <fmt/format.h>

namespace Engine {

std::optional<std::string> Files::Read(const std::filesystem::path& file)
{
    QFile input(file);
    if (file.empty() || !input.open(QFile::ReadOnly))
        return std::nullopt;
    return input.readAll().toStdString();
}

void Files::Write(const std::filesystem::path& file, std::string_view bytes, Access access)
{
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);

    QSaveFile output(QString::fromStdString(file.string()));
    const bool isWritten = output.open(QFile::WriteOnly) &&
                           (access == Access::Usual || output.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                           output.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && output.commit();
    if (!isWritten)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), output.errorString().toStdString()));
}

std::filesystem::path Files::SetAside(const std::filesystem::path& file)
{
    std::filesystem::path copy = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(copy); ++number)
        copy = fmt::format("{}.damaged-{}", file.string(), number);

    std::error_code error;
    std::filesystem::rename(file, copy, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot set {} aside: {}", file.string(), error.message()));
    return copy;
}

} // namespace Engine
