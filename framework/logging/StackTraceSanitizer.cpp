#include "framework/logging/StackTraceSanitizer.h"

#include "framework/text/Format.h"

#include <dlfcn.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <link.h>
#include <llvm/Demangle/ItaniumDemangle.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory_resource>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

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

namespace Demangling = llvm::itanium_demangle;
using Demangling::Node;

/// Gives the demangler's nodes their memory, all of it freed at once with the name.
class Arena {
public:
    template <class T, class... Args>
    T* makeNode(Args&&... args)
    {
        return new (memory.allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    }
    void* allocateNodeArray(std::size_t count) { return memory.allocate(count * sizeof(Node*), alignof(Node*)); }
    void reset() { memory.release(); }

private:
    std::pmr::monotonic_buffer_resource memory;
};

/// Reads a symbol into the demangler's tree of names.
struct Parser : Demangling::AbstractManglingParser<Parser, Arena> {
    using Base = Demangling::AbstractManglingParser<Parser, Arena>;
    using Base::Base;

    /// A reference to a template parameter that the demangler cannot place, as in the signature of a lambda that a
    /// generic lambda holds, stands for a type: a frame's name leaves types out, so any will do.
    Node* parseTemplateParam()
    {
        const char* const start = First;
        if (Node* param = Base::parseTemplateParam())
            return param;
        First = start;
        const auto skipNumber = [this] {
            while (First != Last && std::isdigit(static_cast<unsigned char>(*First)))
                ++First;
        };
        if (!consumeIf('T'))
            return nullptr;
        if (consumeIf('L')) {
            skipNumber();
            if (!consumeIf('_'))
                return nullptr;
        }
        skipNumber();
        return consumeIf('_') ? make<Demangling::NameType>("auto") : nullptr;
    }
};

/// One level of a qualified name: a namespace, a class, a function or a lambda.
struct Scope {
    std::string name;
    bool isFunction = false;
    bool isLambda = false;
};

/// Lambdas that the compiler names by their place in a file of their own are "$_0", "$_1" …
bool IsLocalLambdaName(std::string_view word)
{
    return word.starts_with("$_") || word.starts_with("'block");
}

bool IsClosure(const Node* node)
{
    return node->getKind() == Node::KClosureTypeName ||
           (node->getKind() == Node::KNameType && IsLocalLambdaName(node->getBaseName()));
}

/// The closure type among a template's arguments, if one is: what a wrapper of a callback wraps.
const Node* ClosureAmong(const Node* node)
{
    using enum Node::Kind;
    if (node == nullptr)
        return nullptr;
    const Node* found = nullptr;
    const auto within = [&](const auto&... children) { ((found = found ? found : ClosureAmong(children)), ...); };
    switch (node->getKind()) {
    case KTemplateArgs:
        static_cast<const Demangling::TemplateArgs*>(node)->match([&](Demangling::NodeArray arguments, const Node*) {
            for (const Node* argument : arguments)
                within(argument);
        });
        return found;
    case KTemplateArgumentPack:
        static_cast<const Demangling::TemplateArgumentPack*>(node)->match([&](Demangling::NodeArray elements) {
            for (const Node* element : elements)
                within(element);
        });
        return found;
    case KReferenceType:
        static_cast<const Demangling::ReferenceType*>(node)->match([&](const Node* pointee, auto) { within(pointee); });
        return found;
    case KPointerType:
        static_cast<const Demangling::PointerType*>(node)->match([&](const Node* pointee) { within(pointee); });
        return found;
    case KQualType:
        static_cast<const Demangling::QualType*>(node)->match([&](const Node* child, auto) { within(child); });
        return found;
    case KForwardTemplateReference:
        return ClosureAmong(static_cast<const Demangling::ForwardTemplateReference*>(node)->Ref);
    case KLocalName:
        static_cast<const Demangling::LocalName*>(node)->match([&](const Node*, const Node* entity) {
            if (IsClosure(entity))
                found = node;
        });
        return found;
    case KNestedName:
        static_cast<const Demangling::NestedName*>(node)->match([&](const Node*, const Node* name) {
            if (IsClosure(name))
                found = node;
        });
        return found;
    default:
        return nullptr;
    }
}

/// The levels of a demangled name, read from the demangler's tree rather than from its printed text, whose spelling
/// changes from version to version.
class Namer {
public:
    /// False for a name of a kind that no function has.
    bool Add(const Node* node)
    {
        using enum Node::Kind;
        using namespace Demangling;
        if (node == nullptr)
            return false;
        bool isRead = true;
        const auto read = [&](const auto&... children) { isRead = (isRead && ... && Add(children)); };
        // A scope and what it holds, read outside in.
        const auto readBoth = [&](const auto* pair) {
            pair->match([&](const Node* outer, const Node* inner) { read(outer, inner); });
            return isRead;
        };
        switch (node->getKind()) {
        case KFunctionEncoding:
            static_cast<const FunctionEncoding*>(node)->match([&](const Node*, const Node* name, auto&&...) {
                read(name);
                if (!isRead)
                    return;
                // A lambda's call operator, or the function that stands in for it, is the lambda itself.
                if (scopes.size() >= 2 && scopes[scopes.size() - 2].isLambda)
                    scopes.pop_back();
                else
                    scopes.back().isFunction = !scopes.back().isLambda;
            });
            return isRead;
        case KSpecialName:
            // A thunk, or a wrapper of a thread's variable, is named after what it stands for.
            static_cast<const SpecialName*>(node)->match([&](auto, const Node* child) { read(child); });
            return isRead;
        case KDotSuffix:
            // Clones and the parts of a coroutine.
            static_cast<const DotSuffix*>(node)->match([&](const Node* prefix, auto) { read(prefix); });
            return isRead;
        case KNestedName:
            return readBoth(static_cast<const NestedName*>(node));
        case KLocalName:
            return readBoth(static_cast<const LocalName*>(node));
        case KMemberLikeFriendName:
            return readBoth(static_cast<const MemberLikeFriendName*>(node));
        case KQualifiedName:
            return readBoth(static_cast<const QualifiedName*>(node));
        case KNameWithTemplateArgs:
            static_cast<const NameWithTemplateArgs*>(node)->match([&](const Node* name, const Node* arguments) {
                read(name);
                // The innermost wrapper is the one that calls the callback.
                if (const Node* closure = ClosureAmong(arguments))
                    wrapped = closure;
            });
            return isRead;
        case KGlobalQualifiedName:
            static_cast<const GlobalQualifiedName*>(node)->match([&](const Node* child) { read(child); });
            return isRead;
        case KAbiTagAttr:
            static_cast<const AbiTagAttr*>(node)->match([&](const Node* base, auto) { read(base); });
            return isRead;
        case KModuleEntity:
            static_cast<const ModuleEntity*>(node)->match([&](auto, const Node* name) { read(name); });
            return isRead;
        case KNameType:
            AddWord(static_cast<const NameType*>(node)->getName());
            return true;
        case KSpecialSubstitution:
        case KExpandedSpecialSubstitution:
            Push("std");
            Push(std::string(node->getBaseName()));
            return true;
        case KCtorDtorName:
            static_cast<const CtorDtorName*>(node)->match([&](const Node* base, bool isDestructor, int) {
                const std::string_view word = base->getBaseName();
                Push((isDestructor ? "~" : "") + std::string(word.empty() ? "unnamed" : word));
            });
            return true;
        case KDtorName:
            static_cast<const DtorName*>(node)->match(
                [&](const Node* base) { Push("~" + std::string(base->getBaseName())); });
            return true;
        case KClosureTypeName:
            scopes.push_back({.name = "lambda", .isLambda = true});
            return true;
        case KUnnamedTypeName:
            Push("unnamed");
            return true;
        case KConversionOperatorType:
            static_cast<const ConversionOperatorType*>(node)->match(
                [&](const Node* type) { Push("operator_" + TypeWord(type)); });
            return true;
        case KLiteralOperator:
            static_cast<const LiteralOperator*>(node)->match(
                [&](const Node* name) { Push("operator_" + std::string(name->getBaseName())); });
            return true;
        default:
            return false;
        }
    }

    /// "Namespace.Class:Method.lambda"; empty when nothing of the name was read.
    std::string Name() const
    {
        if (scopes.empty())
            return {};
        // The colon stands before the outermost function: what follows it are the lambdas and classes in its body.
        auto function = std::ranges::find_if(scopes, &Scope::isFunction);
        if (function == scopes.end())
            function = scopes.end() - 1;
        std::string name;
        for (auto scope = scopes.begin(); scope != scopes.end(); ++scope)
            name += (scope == scopes.begin() ? "" : scope == function ? ":" : ".") + scope->name;
        return name;
    }

    /// The callback that this frame calls, when the frame is a lambda or a part of the standard library that only
    /// hands a callback on: the callback's code, inlined into it, is where the report starts.
    const Node* Wrapped() const
    {
        const bool isWrapper = !scopes.empty() && (scopes.back().isLambda || scopes.front().name == "std");
        return isWrapper ? wrapped : nullptr;
    }

private:
    void Push(std::string name) { scopes.push_back({.name = std::move(name)}); }

    void AddWord(std::string_view word)
    {
        if (word == "(anonymous namespace)")
            return;
        if (IsLocalLambdaName(word)) {
            scopes.push_back({.name = "lambda", .isLambda = true});
            return;
        }
        std::string name(word);
        // "operator new[]", "operator co_await"
        if (name.starts_with("operator "))
            name[std::string_view("operator").size()] = '_';
        Push(std::move(name));
    }

    /// The word that names a type, without its qualifiers and the arguments of its template.
    static std::string TypeWord(const Node* type)
    {
        using enum Node::Kind;
        using namespace Demangling;
        for (;;) {
            if (type->getKind() == KPointerType)
                static_cast<const PointerType*>(type)->match([&](const Node* pointee) { type = pointee; });
            else if (type->getKind() == KReferenceType)
                static_cast<const ReferenceType*>(type)->match([&](const Node* pointee, auto) { type = pointee; });
            else if (type->getKind() == KQualType)
                static_cast<const QualType*>(type)->match([&](const Node* child, auto) { type = child; });
            else
                break;
        }
        const std::string_view word = type->getBaseName();
        return word.empty() || word.find(' ') != std::string_view::npos ? "conversion" : std::string(word);
    }

    std::vector<Scope> scopes;
    const Node* wrapped = nullptr;
};

/// The name of a frame from the demangler's tree, named after the callback that it wraps where it only wraps one.
std::string NameOf(const Node* node, int depth = 0)
{
    Namer namer;
    if (!namer.Add(node))
        return {};
    // A callback's own name may wrap another; the depth only guards against a tree that refers to itself.
    if (const Node* wrapped = namer.Wrapped(); wrapped && depth < 8)
        if (std::string name = NameOf(wrapped, depth + 1); !name.empty())
            return name;
    return namer.Name();
}

/// The scopes at the head of a symbol that the demangler cannot read, as far as they are plain names: never the
/// symbol itself, whose text would differ with every change to the types in it.
std::string Skim(std::string_view symbol)
{
    std::vector<std::string> scopes;
    std::size_t at = 2;
    const auto consume = [&](std::string_view text) {
        const bool isThere = symbol.substr(at).starts_with(text);
        at += isThere ? text.size() : 0;
        return isThere;
    };
    consume("L");
    const bool isNested = consume("N");
    while (isNested && at < symbol.size() && std::string_view("rVKRO").find(symbol[at]) != std::string_view::npos)
        ++at;
    while (at < symbol.size()) {
        if (consume("St")) {
            scopes.emplace_back("std");
        } else if (std::isdigit(static_cast<unsigned char>(symbol[at]))) {
            std::size_t length = 0;
            while (at < symbol.size() && std::isdigit(static_cast<unsigned char>(symbol[at])) && length < symbol.size())
                length = length * 10 + std::size_t(symbol[at++] - '0');
            if (length > symbol.size() - at)
                break;
            const std::string_view word = symbol.substr(at, length);
            at += length;
            if (word.starts_with("_GLOBAL__N"))
                continue;
            scopes.emplace_back(word.starts_with("$_") ? "lambda" : word);
        } else if (!scopes.empty() && (consume("C1") || consume("C2") || consume("C3"))) {
            scopes.push_back(scopes.back());
        } else if (!scopes.empty() && (consume("D0") || consume("D1") || consume("D2"))) {
            scopes.push_back("~" + scopes.back());
        } else if (consume("cv")) {
            scopes.emplace_back("operator_conversion");
            break;
        } else {
            break;
        }
        if (!isNested)
            break;
    }
    if (scopes.empty())
        return "unreadable";
    std::string name;
    for (std::size_t index = 0; index < scopes.size(); ++index)
        name += (index == 0 ? "" : index + 1 == scopes.size() ? ":" : ".") + scopes[index];
    return name;
}

} // namespace

std::string StackTraceSanitizer::FrameName(std::string_view symbol)
{
    // "__libc_start_main@@GLIBC_2.34"
    symbol = symbol.substr(0, symbol.find('@'));
    if (!symbol.starts_with("_Z"))
        // A C function, "sqlite3_step.cold" too.
        return std::string(symbol.substr(0, symbol.find('.')));

    Parser parser(symbol.data(), symbol.data() + symbol.size());
    if (std::string name = NameOf(parser.parse()); !name.empty())
        return name;
    return Skim(symbol);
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
            names.clear();
            dwfl_report_begin(session);
            dwfl_linux_proc_report(session, getpid());
            dwfl_report_end(session, nullptr, nullptr);
        }

        // Each place is named once: demangling is most of what a capture costs, and the stacks of errors pass the same
        // places again and again.
        if (names.size() > MaxNames)
            names.clear();
        std::vector<std::string> frames;
        for (void* const returnAddress : returnAddresses) {
            auto [known, isNew] = names.try_emplace(Dwarf_Addr(returnAddress));
            if (isNew)
                known->second = Describe(Dwarf_Addr(returnAddress));
            frames.push_back(known->second);
        }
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
        Dl_info place{};
        link_map* loaded = nullptr;
        if (module == nullptr ||
            dladdr1(reinterpret_cast<void*>(address), &place, reinterpret_cast<void**>(&loaded), RTLD_DL_LINKMAP) ==
                0 ||
            place.dli_fname == nullptr || loaded == nullptr)
            return "?";
        // The place within the module as the loader put the file there: after files were loaded and unloaded, the
        // list of the process's files has been seen to place a file loaded later a few pages off.
        Dwarf_Addr bias = 0;
        if (dwfl_module_getelf(module, &bias) == nullptr)
            return "?";
        const Dwarf_Addr inModule = address - loaded->l_addr + bias;

        const std::vector<Function>& known = FunctionsOf(module);
        if (auto function = std::ranges::upper_bound(known, inModule, {}, &Function::start);
            function != known.begin()) {
            --function;
            if (inModule < function->end)
                return StackTraceSanitizer::FrameName(function->name);
        }

        // The file by the name it was loaded as, "libQt6Core.so.6", which stays when an update changes its version.
        const std::string file = std::filesystem::path(place.dli_fname).filename().string();
        // A function without a symbol is named by where it starts, as its unwinding table tells, so that every call
        // that it makes is one frame; the nearest symbol before it, as dladdr finds it, is often another function.
        if (const std::optional<Dwarf_Addr> start = FunctionStart(module, inModule))
            return fmt::format("{}+{:#x}", file, *start - bias + loaded->l_addr - Dwarf_Addr(place.dli_fbase));
        return file;
    }

    /// Where the function that holds an address begins, from the table that unwinding reads, which even a file
    /// without symbols keeps.
    static std::optional<Dwarf_Addr> FunctionStart(Dwfl_Module* module, Dwarf_Addr address)
    {
        for (const auto table : {dwfl_module_eh_cfi, dwfl_module_dwarf_cfi}) {
            Dwarf_Addr bias = 0;
            Dwarf_CFI* cfi = table(module, &bias);
            Dwarf_Frame* frame = nullptr;
            if (cfi == nullptr || dwarf_cfi_addrframe(cfi, address - bias, &frame) != 0)
                continue;
            Dwarf_Addr start = 0;
            Dwarf_Addr end = 0;
            bool isSignalFrame = false;
            const int isRead = dwarf_frame_info(frame, &start, &end, &isSignalFrame);
            std::free(frame);
            if (isRead >= 0)
                return start + bias;
        }
        return std::nullopt;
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
    /// By return address.
    std::unordered_map<Dwarf_Addr, std::string> names;
    static constexpr std::size_t MaxNames = 1 << 16;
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
