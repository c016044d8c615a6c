/*
 * Keeps the translated texts and the player's language, and answers lookups by key. Init gathers
 * the files and hands them to InitFromStrings, which merges them into the shared table and opens
 * the database that holds the chosen language. A lookup first settles the language: the stored one
 * if the table has it, otherwise a default found from the device's language, which is then stored.
 * Get and Contains log an error and find nothing until the database is open.
 */
#include "modules/localization/Localization.h"

#include "engine/core/RunState.h"
#include "engine/device/Resources.h"
#include "framework/app/BuildConfig.h"
#include "framework/storage/SQLDatabase.h"
#include "modules/localization/LocalizationCultureInfo.h"
#include "modules/localization/LocalizationUtils.h"

namespace VNCore::Localization {
namespace {

constexpr auto DEFAULT_DB_NAME = "LocalizationDB";
constexpr auto COLOR_TEXT_FORMAT = "<color=#{1}>{0}</color>";
constexpr LocalizationCultureInfo FallbackLanguage{"English", "en"};

/// The one row that holds the chosen language.
struct LocalizationDao {
    static constexpr auto TableName = "LocalizationDao";
    static constexpr auto PrimaryKey = "DatabaseInstance";
    static constexpr int Main = 1;

    static void Members(auto& self, auto member)
    {
        member("DatabaseInstance", self.DatabaseInstance);
        member("CurrentLanguage", self.CurrentLanguage);
    }

    int DatabaseInstance = Main;
    std::string CurrentLanguage;
};

struct State {
    /// Language, then key, then text.
    Json data = Json::object();
    /// Open exactly while the library is initialised.
    std::unique_ptr<SQLDatabase> database;
    /// The player's choice, when the database would not take it.
    std::optional<std::string> unsavedLanguage;
    /// What the database holds, read once: every text on the screen asks for it.
    std::optional<std::string> savedLanguage;
    // Carries the old language, then the new one.
    Event<const std::string&, const std::string&> languageChanged;
};

Json& Data()
{
    return RunState<State>().data;
}

std::string StoredLanguage()
{
    State& state = RunState<State>();
    // A choice that could not be saved goes before what the database holds. Without a database the
    // answer is "", which makes CurrentLanguage fall back to a default.
    if (state.unsavedLanguage || !state.database)
        return state.unsavedLanguage.value_or("");

    if (!state.savedLanguage) {
        const auto row =
            state.database->GetObjectOrDefault<LocalizationDao>(LocalizationDao::PrimaryKey, LocalizationDao::Main);
        // A missing row is remembered as "" too, so the database is not asked again.
        state.savedLanguage = row ? row->CurrentLanguage : "";
    }
    return *state.savedLanguage;
}

void StoreLanguage(const std::string& language)
{
    State& state = RunState<State>();
    if (state.database) {
        const bool isSaved = state.database->InsertData(LocalizationDao{.CurrentLanguage = language});
        // After a save exactly one of the two holds the language: savedLanguage if the database
        // took it, unsavedLanguage if not.
        state.unsavedLanguage = isSaved ? std::nullopt : std::optional(language);
        state.savedLanguage = isSaved ? std::optional(language) : std::nullopt;
    }
}

std::string_view DefaultLanguage()
{
    const LocalizationCultureInfo* current = LocalizationCultureInfo::Current();
    const LocalizationCultureInfo& device = current ? *current : FallbackLanguage;
    // The table may be keyed by either name of a language, so both are tried.
    for (const std::string_view name : {device.Name, device.FullName}) {
        if (Data().contains(name))
            return name;
    }

    Log::Info("The system language was recognized as {} but there is no localization for the language configured.",
              device.FullName);
    if (Data().contains(FallbackLanguage.FullName))
        return FallbackLanguage.FullName;
    if (!Data().contains(FallbackLanguage.Name))
        Log::Error("There is no Localization for fallback language: {}", FallbackLanguage.Name);
    // Returned even when the table lacks it, so a caller can receive a language that has no texts.
    return FallbackLanguage.Name;
}

bool CheckIsInit()
{
    if (!IsInit())
        Log::Error("Localization has not been initialized");
    return IsInit();
}

/// Null when the language lacks it.
const std::string* FindText(const std::string& language, const std::string& key)
{
    const auto table = Data().find(language);
    // get_ptr gives null for a value that is not a string, so such an entry counts as missing.
    return table != Data().end() && table->contains(key) ? table->at(key).get_ptr<const std::string*>() : nullptr;
}

std::vector<std::string> NamesIn(const Json& object)
{
    std::vector<std::string> names;
    for (const auto& member : object.items())
        names.push_back(member.key());
    return names;
}

} // namespace

void Init(std::string_view path)
{
    if (IsInit())
        return;

    path = path.empty() ? DEFAULT_LOCALIZATION_PATH : path;
    // The path may name one file or a place whose files are all loaded.
    const auto files = Resources::Exists(path) ? std::vector{std::string(path)} : Resources::List(path);
    // Returns uninitialised, so Init can be called again with another path.
    if (files.empty())
        return Log::Error("Couldn't find default localization file at path: {0}", path);

    Json strings = Json::object();
    for (const std::string& file : files)
        LocalizationUtils::MergeDictionaries(strings, LocalizationUtils::ParseJson(file));
    InitFromStrings(strings);
}

void InitFromStrings(const Json& localizationStrings)
{
    // Runs before the check, so a call on an initialised library still adds its strings.
    AddLocalizationStrings(localizationStrings);
    if (IsInit())
        return;

    auto database = std::make_unique<SQLDatabase>(DEFAULT_DB_NAME, std::vector{Table::Of<LocalizationDao>()});
    if (!database->IsOpen()) {
        throw std::runtime_error(
            "Could not create or load database. Check file access permissions for your Kestrel Persistence Datapath");
    }
    // Set only once the database is known to be open, because IsInit looks at nothing but this
    // pointer.
    RunState<State>().database = std::move(database);
}

bool IsInit()
{
    return RunState<State>().database != nullptr;
}

// Both remembered languages go with the database, so the next initialisation reads the choice
// anew. The event keeps its listeners.
void Dispose()
{
    State& state = RunState<State>();
    state.database.reset();
    state.unsavedLanguage.reset();
    state.savedLanguage.reset();
    state.data = Json::object();
}

void AddLocalizationStrings(const Json& newLocalizationStrings)
{
    LocalizationUtils::MergeDictionaries(Data(), newLocalizationStrings);
}

void AddLocalizationStringsToCurrentLanguage(const Json& newLocalizationStrings)
{
    // With "en" as the current language, {"hi": "Hi"} is merged as {"en": {"hi": "Hi"}}.
    AddLocalizationStrings(Json::object({{CurrentLanguage(), newLocalizationStrings}}));
}

std::string Get(const std::string& key)
{
    if (!CheckIsInit() || key.empty())
        return "";

    const std::string language = CurrentLanguage();
    if (const std::string* text = FindText(language, key))
        return *text;

    // The log tells a missing key from a language with no table at all.
    if (Data().contains(language))
        Log::Error("Key {} was not found in language {}", key, language);
    else
        Log::Error("Language {} was not found in localization data.", language);
    // A debug build shows the key itself, so that the gap is seen on screen: "menu.play" becomes
    // <color=#FF0000FF>menu.play</color>. Other builds show nothing.
    return BuildConfig::Get().DebugBuild() ? fmt::format(COLOR_TEXT_FORMAT, key, "FF0000FF") : "";
}

std::string GetAndFormat(const std::string& key, const std::vector<std::string>& args)
{
    return FillPlaceholders(Get(key), args);
}

bool Contains(const std::string& key)
{
    // Unlike in Get, a missing key is a plain answer here and is not logged as an error.
    return CheckIsInit() && FindText(CurrentLanguage(), key);
}

std::string CurrentLanguage()
{
    std::string language = StoredLanguage();
    // A stored language that the table lacks is replaced by the default, and the default is saved
    // over it. Merge a language's strings before the first lookup if the player may have chosen
    // it. No change event is raised for this.
    if (language.empty() || !Data().contains(language)) {
        language = DefaultLanguage();
        StoreLanguage(language);
    }
    return language;
}

void SetCurrentLanguage(const std::string& language)
{
    // An unknown language is ignored without a log entry.
    if (!IsInit() || !Data().contains(language))
        return;

    // Read before storing, since afterwards it would give the new language.
    const std::string oldLanguage = CurrentLanguage();
    StoreLanguage(language);
    // Raised after storing, so that listeners who call Get already receive the new texts. It is
    // raised even if the language stays the same.
    OnLocalizationLanguageChange().Raise(oldLanguage, language);
}

std::vector<std::string> Languages()
{
    return NamesIn(Data());
}

std::vector<std::string> Keys()
{
    // Only the first language's table is read, so a key that exists only in another one is not
    // listed. The check is needed because front() must not be called on an empty object.
    return Data().empty() ? std::vector<std::string>() : NamesIn(Data().front());
}

Event<const std::string&, const std::string&>& OnLocalizationLanguageChange()
{
    return RunState<State>().languageChanged;
}

} // namespace VNCore::Localization
