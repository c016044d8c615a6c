#include "framework/logging/StackTraceSanitizer.h"

#include "framework/text/Format.h"

#include <QRegularExpression>

#include <dlfcn.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <link.h>
#include <llvm/Demangle/Demangle.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>

namespace VNCore {
namespace {

constexpr int MaxFrames = 48;

/// Where the outermost logging call of this thread returns to.
thread_local const void* loggingCaller = nullptr;
constexpr std::array LogMethods{
    "Engine.Log:Write",
    "VNCore.Extensions:LogError",
    "VNCore.VNDebug:LogError",
    // The engine's writer, and the frames through which Qt hands over its messages.
    "Engine.Log.Writer:",
    "QMessageLogger:",
    "QDebug:~QDebug",
};

/// One level of a qualified name: a namespace, a class, a function or a lambda.
struct Scope {
    std::string name;
    bool isFunction = false;
    bool isLambda = false;
};

bool IsOperatorCharacter(char character)
{
    return std::string_view("<>=!+-*/%^&|~,").find(character) != std::string_view::npos;
}

/// Reads the rest of an operator's name, from just after the word "operator".
std::size_t ReadOperator(std::string_view text, std::size_t at, std::string& name)
{
    if (text.substr(at, 2) == "()" || text.substr(at, 2) == "[]") {
        name += text.substr(at, 2);
        return at + 2;
    }
    if (at < text.size() && text[at] == ' ') {
        // A conversion, new or delete: the name runs up to the parameters.
        int angles = 0;
        for (; at < text.size() && (text[at] != '(' || angles > 0); ++at) {
            angles += text[at] == '<' ? 1 : text[at] == '>' ? -1 : 0;
            name += text[at];
        }
        return at;
    }
    for (; at < text.size() && IsOperatorCharacter(text[at]); ++at)
        name += text[at];
    return at;
}

/// Splits a demangled name at the "::" that stand outside every bracket. Template arguments, parameter lists and
/// what follows a parameter list (qualifiers, clone suffixes) are left out, and so is a return type.
std::vector<Scope> Scopes(std::string_view text)
{
    std::vector<Scope> scopes(1);
    int depth = 0;
    bool isParameterList = false;
    bool hasParameters = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        Scope& scope = scopes.back();
        if (depth > 0) {
            if (character == '(' || character == '<' || character == '[' || character == '{')
                ++depth;
            else if (character == ')' || character == '>' || character == ']' || character == '}')
                --depth;
            if (!isParameterList && !hasParameters)
                scope.name += character;
            if (depth == 0)
                isParameterList = false;
            continue;
        }
        if (text.substr(at, 2) == "::") {
            scopes.emplace_back();
            hasParameters = false;
            ++at;
            continue;
        }
        if (hasParameters) {
            // Qualifiers and clone suffixes; brackets still count, as a scope may follow.
            depth += character == '(' || character == '<' || character == '[' || character == '{';
            isParameterList = true;
            continue;
        }
        if (scope.name == "operator") {
            if (const std::size_t end = ReadOperator(text, at, scope.name); end > at) {
                at = end - 1;
                continue;
            }
        }
        switch (character) {
        case ' ':
            // What came before was a return type.
            scopes = {Scope()};
            break;
        case '<':
            ++depth;
            isParameterList = true;
            break;
        case '(':
            if (scope.name.empty() && at + 1 < text.size() && (text[at + 1] == '*' || text[at + 1] == '&')) {
                // A function that returns a function is written inside its return type: "void (*A::B())()".
                ++at;
                break;
            }
            ++depth;
            if (scope.name.empty()) {
                // "(anonymous namespace)"
                scope.name += character;
            } else if (scope.name == "decltype") {
                // Part of a return type.
                isParameterList = true;
            } else {
                isParameterList = true;
                scope.isFunction = !scope.name.starts_with('\'');
                hasParameters = scope.isFunction;
            }
            break;
        case '[':
        case '{':
            ++depth;
            scope.name += character;
            break;
        default:
            scope.name += character;
        }
    }
    return scopes;
}

std::string DemangledName(std::string_view symbol)
{
    const std::unique_ptr<char, decltype(&std::free)> name(llvm::itaniumDemangle(symbol), std::free);
    return name ? name.get() : std::string(symbol);
}

} // namespace

std::string StackTraceSanitizer::FrameName(std::string_view symbol)
{
    // "__libc_start_main@@GLIBC_2.34"
    symbol = symbol.substr(0, symbol.find('@'));
    static const QRegularExpression abiTags(R"(\[abi:[^\]]*\])");
    const std::string text = QString::fromStdString(DemangledName(symbol)).remove(abiTags).toStdString();

    std::vector<Scope> scopes;
    for (Scope& scope : Scopes(text)) {
        if (scope.name == "(anonymous namespace)" || scope.name.empty())
            continue;
        scope.isLambda = scope.name.starts_with("'lambda") || scope.name.starts_with("$_") ||
                         scope.name.starts_with("{lambda") || scope.name.starts_with("'block");
        if (scope.isLambda) {
            scope.name = "lambda";
            scope.isFunction = false;
        }
        // A lambda's call operator, or the function that stands in for it, is the lambda itself.
        if (scope.isFunction && !scopes.empty() && scopes.back().isLambda)
            continue;
        scopes.push_back(std::move(scope));
    }
    if (scopes.empty())
        return std::string(symbol);

    // The colon stands before the outermost function: what follows it are the lambdas and classes in its body.
    auto function = std::ranges::find_if(scopes, &Scope::isFunction);
    if (function == scopes.end())
        function = scopes.end() - 1;
    std::string name;
    for (auto scope = scopes.begin(); scope != scopes.end(); ++scope)
        name += (scope == scopes.begin() ? "" : scope == function ? ":" : ".") + scope->name;
    return name;
}

namespace {

/// The symbols of the process's files, from their full symbol tables where they have them, as with our own
/// libraries and programs, and from their dynamic ones elsewhere.
class SymbolTables {
public:
    SymbolTables() : session(dwfl_begin(&Callbacks)) {}
    ~SymbolTables() { dwfl_end(session); }
    SymbolTables(const SymbolTables&) = delete;
    SymbolTables& operator=(const SymbolTables&) = delete;

    std::vector<std::string> Describe(std::span<void* const> returnAddresses)
    {
        const std::lock_guard lock(mutex);
        // The list of files is read again only after one was loaded or unloaded; those that stay keep what was read
        // of them.
        if (const LoadCount count = CountLoads(); count != loads) {
            loads = count;
            functions.clear();
            dwfl_report_begin(session);
            dwfl_linux_proc_report(session, getpid());
            dwfl_report_end(session, nullptr, nullptr);
        }

        std::vector<std::string> frames;
        for (void* const returnAddress : returnAddresses)
            frames.push_back(Describe(Dwarf_Addr(returnAddress)));
        return frames;
    }

private:
    /// How many times a file was loaded into the process and unloaded from it.
    using LoadCount = std::pair<unsigned long long, unsigned long long>;

    struct Function {
        Dwarf_Addr start = 0;
        Dwarf_Addr end = 0;
        const char* name = nullptr;
    };

    static LoadCount CountLoads()
    {
        LoadCount count;
        dl_iterate_phdr(
            [](dl_phdr_info* file, std::size_t, void* total) {
                *static_cast<LoadCount*>(total) = {file->dlpi_adds, file->dlpi_subs};
                return 1;
            },
            &count);
        return count;
    }

    /// A file's functions by address. The library looks a symbol up by reading them all, which in our larger
    /// libraries takes a millisecond for each frame.
    const std::vector<Function>& FunctionsOf(Dwfl_Module* module)
    {
        auto [entry, isNew] = functions.try_emplace(module);
        if (!isNew)
            return entry->second;
        const int count = dwfl_module_getsymtab(module);
        for (int index = 1; index < count; ++index) {
            GElf_Sym symbol{};
            GElf_Addr start = 0;
            const char* name = dwfl_module_getsym_info(module, index, &symbol, &start, nullptr, nullptr, nullptr);
            if (name && *name && GELF_ST_TYPE(symbol.st_info) == STT_FUNC && symbol.st_size > 0)
                entry->second.push_back({start, start + symbol.st_size, name});
        }
        std::ranges::sort(entry->second, {}, &Function::start);
        return entry->second;
    }

    std::string Describe(Dwarf_Addr returnAddress)
    {
        // A call that never returns may end its function, and its return address then lies in the next one.
        const Dwarf_Addr address = returnAddress - 1;
        Dwfl_Module* module = dwfl_addrmodule(session, address);
        if (module == nullptr)
            return "?";
        const std::vector<Function>& known = FunctionsOf(module);
        if (auto function = std::ranges::upper_bound(known, address, {}, &Function::start); function != known.begin()) {
            --function;
            if (address < function->end)
                return StackTraceSanitizer::FrameName(function->name);
        }

        // The file by the name it was loaded as, "libQt6Core.so.6", which stays when an update changes its version.
        Dl_info place{};
        if (dladdr(reinterpret_cast<void*>(address), &place) == 0 || place.dli_fname == nullptr)
            return "?";
        return fmt::format("{}+{:#x}", std::filesystem::path(place.dli_fname).filename().string(),
                           returnAddress - Dwarf_Addr(place.dli_fbase));
    }

    static inline char* debuginfoPath = nullptr;
    static constexpr Dwfl_Callbacks Callbacks{
        .find_elf = dwfl_linux_proc_find_elf,
        .find_debuginfo = dwfl_standard_find_debuginfo,
        .section_address = nullptr,
        .debuginfo_path = &debuginfoPath,
    };

    std::mutex mutex;
    Dwfl* session;
    LoadCount loads;
    std::map<Dwfl_Module*, std::vector<Function>> functions;
};

} // namespace

std::string CaptureStack()
{
    std::array<void*, MaxFrames> frames{};
    const int count = backtrace(frames.data(), MaxFrames);

    std::span<void*> stack = std::span(frames).first(count);
    if (const auto caller = std::ranges::find(stack, loggingCaller); caller != stack.end())
        stack = {caller, stack.end()};

    static SymbolTables symbols;
    std::string lines;
    for (const std::string& frame : symbols.Describe(stack))
        lines += frame + '\n';
    return lines;
}

LoggingCall::LoggingCall(const void* returnAddress) : isOutermost(loggingCaller == nullptr)
{
    if (isOutermost)
        loggingCaller = returnAddress;
}

LoggingCall::~LoggingCall()
{
    if (isOutermost)
        loggingCaller = nullptr;
}

std::string StackTraceSanitizer::ClearStack(std::string_view stack)
{
    std::size_t start = 0;
    for (const char* marker : LogMethods) {
        if (const std::size_t lineEnd = stack.find('\n', stack.find(marker)); lineEnd != std::string_view::npos)
            start = std::max(start, lineEnd + 1);
    }
    return std::string(stack.substr(start));
}

} // namespace VNCore
