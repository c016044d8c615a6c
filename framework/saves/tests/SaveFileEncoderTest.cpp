/*
 * Checks the archive format byte for byte, and then that damaged archives and unsound saves are
 * refused with the expected exception. Most cases start from one sound save of two files or from a
 * small archive built as text, and spoil a single thing in it. The root need not exist, except in
 * the test of links, which makes a real folder.
 */
#include "framework/saves/SaveFileEncoder.h"

#include "framework/utilities/Errors.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace VNCore {
namespace {

using namespace testing;

const SaveFileEncoder encoder("/data/app");

// Chosen to be awkward: the description holds a quote and a brace, one file holds a brace, a zero
// byte and a byte that is not valid UTF-8, and "z.db" comes first although a sorted map would put
// it last.
SaveFile TwoFiles()
{
    return {.Header = {.GameEngine = "kestrel",
                       .FilesOrder = {"/data/app/z.db", "/data/app/a/b"},
                       .FileSizes = {{"/data/app/z.db", 3}, {"/data/app/a/b", 2}},
                       .GameInformationText = "\"}",
                       .CloudSaveID = "id",
                       .UtcTimestamp = DateTime()},
            .FilesInSave = {{"/data/app/z.db", std::string("}\0\xff", 3)}, {"/data/app/a/b", "hi"}}};
}

std::string OneFile(const std::string& path, const std::string& size = "2")
{
    return fmt::format(R"({{"order":["{0}"],"sizes":{{"{0}":{1}}}}}hi)", path, size);
}

TEST(SaveFileEncoder, AnArchiveIsItsHeaderAndThenItsFilesWithOrWithoutPadding)
{
    const std::string header = R"({"engine":"kestrel","order":["z.db","a/b"],"sizes":{"z.db":3,"a/b":2},)"
                               R"("metadataVersion":2,"contentsVersion":0,"vnVersion":0,"gameInformationText":"\"}",)"
                               R"("cloudSaveID":"id","timestamp":"1970-01-01T00:00:00Z"})";
    // The length is given because the literal holds a zero byte, at which it would otherwise end
    // after one character.
    const std::string files("}\0\xffhi", 5);
    SaveFile save = TwoFiles();
    EXPECT_EQ(encoder.Encode(save), header + files);

    for (const char* padding : {"", "padding"}) {
        const SaveFile decoded = encoder.Decode(header + padding + files);
        EXPECT_EQ(decoded.FilesInSave, TwoFiles().FilesInSave);
        EXPECT_EQ(decoded.Header.FilesOrder, TwoFiles().Header.FilesOrder);
    }
}

TEST(SaveFileEncoder, EveryTruncationIsRefused)
{
    SaveFile save = TwoFiles();
    // The first cuts leave the header whole but fewer than the 5 bytes it promises. Later ones
    // remove its closing brace, and the last pass decodes an empty string.
    for (std::string archive = encoder.Encode(save); !archive.empty();) {
        archive.pop_back();
        EXPECT_THROW(encoder.Decode(archive), FormatException) << archive;
    }
}

TEST(SaveFileEncoder, AHostileArchiveIsRefused)
{
    // The three sizes in the overflow case add up to 4294967297. A 32-bit sum would wrap to 1 and
    // match the single byte that follows the header.
    const std::pair<std::string, std::string> cases[]{
        {OneFile("../app2/x"), "outside"},
        {OneFile("/etc/passwd"), "outside"},
        {OneFile("a/.."), "outside"},
        {OneFile(R"(a\u0000b)"), "outside"},
        {OneFile("a", "-1"), "negative"},
        {OneFile("a", "3"), "Save file ended unexpectedly"},
        {R"({"order":["a","b","c"],"sizes":{"a":2147483647,"b":2147483647,"c":3}}x)", "ended unexpectedly"},
        {R"({"order":[],"sizes":{"a":0}})", "Inconsistent sizes in file lists"},
        {R"({"order":["b"],"sizes":{"a":0}})", "Inconsistent files in lists"},
        {R"({"order":["a","./a"],"sizes":{"a":0,"./a":0}})", "Inconsistent files in lists"},
        {"{}", "no files"}};
    for (const auto& [archive, message] : cases)
        EXPECT_THAT([&] { encoder.Decode(archive); }, ThrowsMessage<FormatException>(HasSubstr(message))) << archive;
}

TEST(SaveFileEncoder, ALinkDoesNotLeadOutOfTheFolder)
{
    const QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    // The path link/x lies under the root as written, but resolves to a file beside the root.
    std::filesystem::create_directory_symlink(root.parent_path(), root / "link");
    EXPECT_THROW(SaveFileEncoder(root).Decode(OneFile("link/x")), FormatException);
}

TEST(SaveFileEncoder, AnUnsoundSaveIsNotEncoded)
{
    const std::pair<void (*)(SaveFile&), std::string> cases[]{
        {[](SaveFile& save) { save.FilesInSave.clear(); }, "no files"},
        {[](SaveFile& save) { save.Header.CloudSaveID.clear(); }, "CloudSaveId"},
        {[](SaveFile& save) { save.Header.FilesOrder.pop_back(); }, "Inconsistent files lists"},
        {[](SaveFile& save) { save.FilesInSave["/data/app/a/b"] = "longer"; }, "Inconsistent files lists"},
        {[](SaveFile& save) { save.Header.GameEngine.clear(); }, "Engine"}};
    for (const auto& [spoil, message] : cases) {
        // A fresh save for each case, so that one fault does not carry over to the next.
        SaveFile save = TwoFiles();
        spoil(save);
        EXPECT_THAT([&] { encoder.Encode(save); }, ThrowsMessage<ArgumentException>(HasSubstr(message)));
    }
    SaveFile save = TwoFiles();
    // "/data/ap" is a prefix of the text of the paths but not a folder above them, so comparing
    // only characters would wrongly accept it.
    EXPECT_THROW(SaveFileEncoder("/data/ap").Encode(save), ArgumentException);
}

} // namespace
} // namespace VNCore
