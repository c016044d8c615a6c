/*
 * Writes the files to a temporary folder, lists them in a .qrc file there and lets rcc pack them
 * into a binary bundle. The folder is removed when the function returns, and the bundle stays.
 */
#pragma once

#include "engine/device/Files.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

namespace VNCore {

/// Packs files, given by their paths and bytes, into a bundle with Qt's own resource compiler.
inline void PackBundle(const std::filesystem::path& bundle, const std::map<std::string, std::string>& files)
{
    const QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.path().toStdString();
    std::string list;
    for (const auto& [path, bytes] : files) {
        Engine::Files::Write(folder / path, bytes);
        // rcc resolves the path relative to the list's folder and also uses it as the name inside
        // the bundle. It goes into the XML unescaped, so it must hold no markup characters.
        list += fmt::format("<file>{}</file>", path);
    }
    Engine::Files::Write(folder / "list.qrc", fmt::format("<RCC><qresource>{}</qresource></RCC>", list));

    std::filesystem::create_directories(bundle.parent_path());
    // The compiler comes from the Qt installation in use and not from the search path. The call
    // below waits for it and gives a negative number when it cannot be started or crashes, so the
    // assertion covers that too.
    const QString compiler = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    ASSERT_EQ(QProcess::execute(compiler, {"--binary", temporary.filePath("list.qrc"), "-o", bundle.c_str()}), 0);
}

} // namespace VNCore
