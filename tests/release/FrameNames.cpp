// Names every function in the symbol tables of the files given, or of the folders given, as a crash report would name
// it, and checks that each name has the form of a frame: frame_names FILE_OR_FOLDER...

#include "framework/logging/StackTraceSanitizer.h"
#include "tests/release/FrameForm.h"

#include <fcntl.h>
#include <gelf.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace {

/// The names of the functions in a file's symbol tables; none for a file that is not ELF.
std::set<std::string> FunctionsOf(const std::filesystem::path& path)
{
    std::set<std::string> functions;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return functions;
    if (Elf* elf = elf_begin(file, ELF_C_READ, nullptr)) {
        for (Elf_Scn* section = nullptr; (section = elf_nextscn(elf, section)) != nullptr;) {
            GElf_Shdr header{};
            if (gelf_getshdr(section, &header) == nullptr ||
                (header.sh_type != SHT_SYMTAB && header.sh_type != SHT_DYNSYM) || header.sh_entsize == 0)
                continue;
            Elf_Data* data = elf_getdata(section, nullptr);
            for (std::size_t index = 0; data && index < header.sh_size / header.sh_entsize; ++index) {
                GElf_Sym symbol{};
                if (gelf_getsym(data, int(index), &symbol) == nullptr || GELF_ST_TYPE(symbol.st_info) != STT_FUNC ||
                    symbol.st_shndx == SHN_UNDEF || symbol.st_size == 0)
                    continue;
                if (const char* name = elf_strptr(elf, header.sh_link, symbol.st_name); name && *name)
                    functions.insert(name);
            }
        }
        elf_end(elf);
    }
    close(file);
    return functions;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: frame_names FILE_OR_FOLDER...\n");
        return EXIT_FAILURE;
    }
    elf_version(EV_CURRENT);
    std::vector<std::filesystem::path> files;
    for (int index = 1; index < argc; ++index) {
        const std::filesystem::path given = argv[index];
        if (std::filesystem::is_directory(given)) {
            for (const auto& entry : std::filesystem::directory_iterator(given))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.push_back(given);
        }
    }

    std::size_t named = 0;
    std::set<std::string> wrong;
    for (const std::filesystem::path& file : files) {
        for (const std::string& symbol : FunctionsOf(file)) {
            ++named;
            // "unreadable" is the name of a symbol of which not even a scope could be read.
            if (const std::string name = VNCore::StackTraceSanitizer::FrameName(symbol);
                !HasTheFormOfAFrame(name) || name == "unreadable")
                wrong.insert(fmt::format("{} <- {}", name, symbol));
        }
    }
    for (const std::string& line : wrong)
        fmt::print(stderr, "{}\n", line);
    if (named == 0 || !wrong.empty()) {
        fmt::print(stderr, "FAILED: {} of {} functions have no name of the form of a frame\n", wrong.size(), named);
        return EXIT_FAILURE;
    }
    fmt::print("Each of the {} functions is named as a frame.\n", named);
    return EXIT_SUCCESS;
}
