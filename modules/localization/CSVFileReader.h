#pragma once

#include "engine/core/Json.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace VNCore {

/// Reads a translation table in UTF-8: a header of languages, then a row for each key.
class CSVFileReader {
public:
    using Record = std::vector<std::string>;

    explicit CSVFileReader(std::string bytes, char16_t field = u',', char16_t text = u'"');
    /// Throws ArgumentException when there is no such resource.
    static CSVFileReader FromResource(std::string_view path, char16_t field = u',', char16_t text = u'"');

    bool canRead() const { return offset < buffer.size(); }

    /// Up to the next CR or LF; none at the end. Skipping passes over all leading control characters.
    std::optional<std::string> ReadLine(bool skipEmptyLines);
    static std::string ReadLine(std::string_view bytes, std::size_t start, std::size_t count);

    /// None at the end, and when the table ends inside quotes. A backslash and "n" stand for a line feed.
    std::optional<Record> ReadLineCSV();

    /// {language: {key: text}}, as Localization takes it. Throws FormatException for a repeated language or key, and
    /// for a row that is longer than the header.
    Engine::Json ReadAllCSV();

private:
    std::optional<QString> ReadUnescapedLine(bool skipEmptyLines);
    /// Takes the value that begins at `position`, which may go on in further lines, and moves past it.
    std::optional<QString> ReadQuoted(QString& line, qsizetype& position);

    std::string buffer;
    QChar fieldDelimiter;
    QChar textDelimiter;
    std::size_t offset = 0;
};

} // namespace VNCore
