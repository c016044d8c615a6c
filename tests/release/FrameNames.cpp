// Names every function in the symbol tables of the files given, or of the folders given, as a crash report would name
// it, and checks that each name has the form of a frame and takes its scopes from the function's own name:
// frame_names FILE_OR_FOLDER...
//
// The form alone lets through any name made of words: "Engine.Owner:Guard.lambda.is_invocable_v", whose last scope
// the namer took from a requires-clause, has it. So each scope of a name must also be a word of the function's name as
// the demangler prints it, outside its template arguments, parameters and requires-clause, and the printed text comes
// from another reading of the symbol than the tree the namer walks. That still lets through a scope taken from the
// wrong level of the name (a class for its namespace), a name that leaves a scope out, a wrong count of lambdas, and
// any name of a callback's wrapper, which is made from the callback among the wrapper's template arguments and is
// only known to end in "lambda"; and it cannot check a symbol that the demangler cannot print. Whether a frame names
// the function that ran at all is for crash_reports, which compares reports with the stacks that their callers saw.

#include "framework/logging/StackTraceSanitizer.h"
#include "tests/release/FrameForm.h"

#include <QRegularExpression>

#include <fcntl.h>
#include <gelf.h>
#include <llvm/Demangle/Demangle.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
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

/// The words of a function's name as the demangler prints it that stand outside its template arguments, parameters and
/// requires-clause, and outside the names of lambdas: those that its frame's scopes may be. None when it cannot be
/// printed.
std::optional<std::set<std::string>> OuterWords(const std::string& symbol)
{
    const std::unique_ptr<char, decltype(&std::free)> printed(llvm::itaniumDemangle(symbol), &std::free);
    if (!printed)
        return std::nullopt;
    // Operators hold brackets of their own; lambdas, unnamed types and anonymous namespaces are printed in words.
    static const QRegularExpression unbracketed(
        R"(operator(\(\)|\[\]|<=>|->\*?|<<=?|>>=?|[-+*/%^&|~!=<>,]{1,2}|\s[\w:]+)|'(lambda|unnamed|block)\d*'|)"
        R"(\(anonymous namespace\)|\{(lambda|unnamed type)[^}]*\})");
    QString text = QString::fromUtf8(printed.get()).replace(unbracketed, " ");
    if (const qsizetype clause = text.indexOf(" requires "); clause >= 0)
        text.truncate(clause);

    // The brackets open around the place: "(" of a parameter list or of an expression, "*" of the one that holds a
    // function that returns a pointer to a function or a member, "(*f(int))(char)", and so only shows where it ends.
    std::vector<char> open;
    const auto isOutside = [&] { return std::ranges::count(open, '*') == std::ssize(open); };
    // Closes the innermost bracket of its kind, and whatever that leaves open inside it, as an operator "<" does.
    const auto close = [&](char opener) {
        for (std::size_t at = open.size(); at-- > 0;) {
            if (open[at] == opener || (opener == '(' && open[at] == '*')) {
                open.resize(at);
                return;
            }
        }
    };
    std::set<std::string> words;
    std::string word;
    const std::string flat = text.toStdString() + "  ";
    for (std::size_t at = 0; at + 1 < flat.size(); ++at) {
        const char character = flat[at];
        if (std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '$') {
            word += character;
            continue;
        }
        if (!word.empty() && isOutside())
            words.insert(word);
        const bool followsAName = !word.empty() || (at > 0 && flat[at - 1] == '>');
        word.clear();
        const char next = flat[at + 1];
        // "(*", "(&", "(Class::*"
        std::size_t inside = at + 1;
        while (std::isalnum(static_cast<unsigned char>(flat[inside])) || flat[inside] == '_' || flat[inside] == ':')
            ++inside;
        if (character == '(')
            open.push_back(flat[inside] == '*' || next == '&' ? '*' : '(');
        else if (character == '[' || character == '{')
            open.push_back(character);
        // Less than, or an argument list.
        else if (character == '<' && followsAName && next != '=')
            open.push_back('<');
        else if (character == ')')
            close('(');
        else if (character == ']' || character == '}')
            close(character == ']' ? '[' : '{');
        // Greater than, an arrow, or the end of an argument list.
        else if (character == '>' && !open.empty() && open.back() == '<')
            open.pop_back();
    }
    return words;
}

/// A scope of the name that the function's own name does not hold outside its arguments.
std::optional<std::string> ForeignScope(const std::string& name, const std::string& symbol)
{
    // A wrapper of a callback is named after the callback among its template arguments, which is a lambda.
    if (name.ends_with(".lambda") || name.ends_with(":lambda") || !symbol.starts_with("_Z"))
        return std::nullopt;
    const std::optional<std::set<std::string>> words = OuterWords(symbol);
    if (!words)
        return std::nullopt;
    for (const QString& scope : QString::fromStdString(name).split(QRegularExpression("[.:]"))) {
        const std::string word = QString(scope).remove(0, scope.startsWith('~')).toStdString();
        if (word != "lambda" && word != "unnamed" && !word.starts_with("operator") && !words->contains(word))
            return word;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: frame_names FILE_OR_FOLDER...\n");
        return EXIT_FAILURE;
    }
    // Names that were once made wrongly, from a requires-clause and from a template argument, must not pass.
    const std::pair<std::string, std::string> wrongNames[]{
        {"Engine.Owner:Guard.lambda.is_invocable_v",
         "_ZZNK6Engine5Owner5GuardIZN6VNCore3Ads9Mediation7Loading8AdLoader7Attempt12TryPrepareAdEmEUlvE_EEDaT_ENUlTpTy"
         "DpOT_E_clIJEEEDaSC_Qsr3stdE14is_invocable_vIRS9_DpTL0__E"},
        {"QList:has_operator_equal", "_ZNK5QListIdEneIdEENSt9enable_ifIXsr3stdE13conjunction_vISt11disjunctionIJSt10is_"
                                     "base_ofIS0_T_EN11QTypeTraits18has_operator_equalIS5_EEEEEEbE4typeERKS0_"},
    };
    for (const auto& [name, symbol] : wrongNames) {
        if (!ForeignScope(name, symbol)) {
            fmt::print(stderr, "FAILED: the check lets {} through for {}\n", name, symbol);
            return EXIT_FAILURE;
        }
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
            const std::string name = VNCore::StackTraceSanitizer::FrameName(symbol);
            if (!HasTheFormOfAFrame(name) || name == "unreadable")
                wrong.insert(fmt::format("{} <- {}", name, symbol));
            else if (const std::optional<std::string> scope = ForeignScope(name, symbol))
                wrong.insert(
                    fmt::format("{} <- {}, whose name holds {} only among its arguments", name, symbol, *scope));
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
