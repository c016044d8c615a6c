/*
 * Parses a delimited translation table into JSON. Reading only moves forward through one shared
 * offset: ReadAllCSV asks for records, a record asks for a line, and a quoted value pulls in more
 * lines until it is closed. A reader therefore gives its table once, and a second ReadAllCSV finds
 * nothing left.
 */
#include "modules/localization/CSVFileReader.h"

#include "engine/device/Resources.h"
#include "framework/utilities/Errors.h"

#include <fmt/format.h>

namespace VNCore {

using Engine::Json;

constexpr auto LINE_BREAK = "\n";
constexpr auto ESCAPED_LINE_BREAK = "\\n";

CSVFileReader::CSVFileReader(std::string bytes, char16_t field, char16_t text)
    : buffer(std::move(bytes)), fieldDelimiter(field), textDelimiter(text)
{
}

CSVFileReader CSVFileReader::FromResource(std::string_view path, char16_t field, char16_t text)
{
    auto bytes = Engine::Resources::LoadBytes(path);
    if (!bytes)
        throw ArgumentException(fmt::format("There is no resource \"{}\"", path));
    return CSVFileReader(std::move(*bytes), field, text);
}

std::optional<std::string> CSVFileReader::ReadLine(bool skipEmptyLines)
{
    // The cast keeps UTF-8 bytes from 0x80 up from turning negative and being skipped as control
    // characters.
    while (skipEmptyLines && canRead() && static_cast<unsigned char>(buffer[offset]) < ' ')
        ++offset;
    if (!canRead())
        return std::nullopt;

    const std::size_t end = std::min(buffer.find_first_of("\r\n", offset), buffer.size());
    // Steps over one break character only. For "ab\r\ncd" it returns "ab" and leaves the offset at
    // 3, on the LF, which ReadUnescapedLine then passes over.
    const std::size_t start = std::exchange(offset, std::min(end + 1, buffer.size()));
    return ReadLine(buffer, start, end - start);
}

std::string CSVFileReader::ReadLine(std::string_view bytes, std::size_t start, std::size_t count)
{
    const std::string_view line = bytes.substr(start, count);
    return QString::fromUtf8(line.data(), qsizetype(line.size())).toStdString();
}

std::optional<QString> CSVFileReader::ReadUnescapedLine(bool skipEmptyLines)
{
    // The second half of a CR LF is no line of its own.
    if (offset > 0 && buffer.compare(offset - 1, 2, "\r\n") == 0)
        ++offset;

    const auto line = ReadLine(skipEmptyLines);
    if (!line)
        return std::nullopt;
    return QString::fromStdString(*line).replace(ESCAPED_LINE_BREAK, LINE_BREAK);
}

// The line is taken by reference because continuation lines are appended to it, and ReadLineCSV
// goes on in the longer line after the closing quote.
std::optional<QString> CSVFileReader::ReadQuoted(QString& line, qsizetype& position)
{
    QString value;
    while (true) {
        if (position == line.size()) {
            // Empty lines are kept here, since inside quotes they belong to the text.
            const auto next = ReadUnescapedLine(false);
            if (!next)
                return std::nullopt;
            line += LINE_BREAK + *next;
        }

        const QChar character = line[position++];
        if (character == textDelimiter) {
            // A doubled delimiter stands for one of its own: "say ""hi""" reads as say "hi". A
            // single one closes the value.
            if (position == line.size() || line[position] != textDelimiter)
                return value;
            ++position;
        }
        value += character;
    }
}

std::optional<CSVFileReader::Record> CSVFileReader::ReadLineCSV()
{
    auto line = ReadUnescapedLine(true);
    if (!line)
        return std::nullopt;

    Record cells;
    std::optional<QString> cell;
    for (qsizetype position = 0; position < line->size();) {
        const QChar character = line->at(position++);
        if (character == fieldDelimiter) {
            // A cell is stored when its delimiter is met, so "a,,b" gives three cells with an
            // empty one in the middle, while "a," gives just one.
            cells.push_back(std::exchange(cell, std::nullopt).value_or(QString()).toStdString());
        } else if (character != textDelimiter) {
            (cell ? *cell : cell.emplace()).append(character);
        } else if (cell = ReadQuoted(*line, position); !cell) {
            return std::nullopt;
        }
    }
    if (cell)
        cells.push_back(cell->toStdString());
    return cells;
}

Json CSVFileReader::ReadAllCSV()
{
    const Record header = ReadLineCSV().value_or(Record());
    Json tables = Json::object();
    // Column 0 heads the keys and names no language.
    for (std::size_t column = 1; column < header.size(); ++column) {
        if (!tables.emplace(header[column], Json::object()).second)
            throw FormatException(fmt::format("The language \"{}\" is repeated", header[column]));
    }

    for (auto row = ReadLineCSV(); row && !row->empty(); row = ReadLineCSV()) {
        const std::string& key = row->front();
        if (row->size() > header.size())
            throw FormatException(fmt::format("The row \"{}\" has more cells than the header", key));
        // A row may be shorter than the header. With the header key,en,pt the row hello,Hi adds
        // "hello" to en and leaves pt without it.
        for (std::size_t column = 1; column < row->size(); ++column) {
            if (!tables[header[column]].emplace(key, row->at(column)).second)
                throw FormatException(fmt::format("The key \"{}\" is repeated", key));
        }
    }
    return tables;
}

} // namespace VNCore
