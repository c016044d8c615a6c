/*
 * Checks the CSV reader on two levels, splitting text into records and turning a table of keys and
 * languages into JSON.
 */
#include "modules/localization/CSVFileReader.h"

#include "framework/utilities/Errors.h"

#include <gtest/gtest.h>

namespace VNCore {
namespace {

TEST(CSVFileReader, SplitsRecordsIntoCells)
{
    // A trailing comma adds no cell, a blank line no record, and a record whose quote is not
    // closed is dropped.
    const std::vector<std::pair<std::string, std::vector<CSVFileReader::Record>>> cases{
        {"a,,é,\r\n\r\n\tb", {{"a", "", "é"}, {"b"}}},
        {R"(x"a,""b""","",c\nd,"e",)", {{R"(a,"b")", "", "c\nd", "e"}}},
        {"\"a\r\nb\",c\r\nd", {{"a\nb", "c"}, {"d"}}},
        {"\"a\n\nb\",\"\"", {{"a\n\nb", ""}}},
        {"a\n\"open\nfor ever", {{"a"}}}};
    for (const auto& [table, expected] : cases) {
        CSVFileReader reader(table);
        std::vector<CSVFileReader::Record> records;
        while (const auto record = reader.ReadLineCSV())
            records.push_back(*record);
        EXPECT_EQ(records, expected) << table;
    }
}

TEST(CSVFileReader, ReadsATableOfLanguagesAndRefusesAnAmbiguousOne)
{
    // "bye" has no French cell and "lone" has none at all, so neither leaves an empty text behind.
    EXPECT_EQ(Engine::ToText(CSVFileReader("key;en;fr\nhi;Hi, you;'a;b'\nbye;Bye\nlone", u';', u'\'').ReadAllCSV()),
              R"({"en":{"hi":"Hi, you","bye":"Bye"},"fr":{"hi":"a;b"}})");
    // Refused are a repeated language, a repeated key and a cell without a heading.
    for (const char* table : {"key,en,en", "key,en\na,1\na,2", "key,en\na,1,2"})
        EXPECT_THROW(CSVFileReader(table).ReadAllCSV(), FormatException) << table;
}

} // namespace
} // namespace VNCore
