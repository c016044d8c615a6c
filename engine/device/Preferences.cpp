/*
 * Keeps the preferences as one JSON object in memory, filled from preferences.json when Store is
 * constructed and written back whole by Save. Getters take a copy through Read and check its type;
 * setters and deletions go through Edit, which marks the store as changed. Save writes only when
 * that mark is set. When the file cannot be used, the store begins empty.
 */
#include "engine/device/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace Engine {
namespace {

/// Far above what the game keeps in them.
constexpr std::uintmax_t LargestFile = 8 << 20;

struct Store {
    Store()
    {
        try {
            const auto text = Files::Read(file, LargestFile);
            // A missing file counts as an empty object, so a first start is not reported as
            // damage. A file above 8 << 20 = 8388608 bytes never gets here: Read throws, and the
            // handler below sets it aside.
            const auto stored = text ? ParseJson(*text) : Json::object();
            if (stored && stored->is_object()) {
                values = *stored;
                return;
            }
            SetAside(file.string() + " is not a JSON object");
        } catch (const Files::Unusable& error) {
            SetAside(error.what());
        }
    }

    /// The next save would replace what is there, or fail for ever on a folder.
    void SetAside(std::string_view problem) const
    {
        try {
            const auto copy = Files::SetAside(file);
            Log::Warning("{}: starting without preferences, and it is kept as {}", problem, copy.filename().string());
        } catch (const std::exception& error) {
            Log::Warning("{}: starting without preferences. {}", problem, error.what());
        }
    }

    std::filesystem::path file = Device::DataFolder() / "preferences.json";
    // Stays an object, because value() in Read throws on other types. The callers of Edit keep it
    // one: they only set members, erase them or clear it.
    Json values = Json::object();
    bool isChanged = false;
};

Json Read(const std::string& key)
{
    // A missing key and a stored null both give null, so HasKey is false for either.
    return RunState<Store>().values.value(key, Json());
}

Json& Edit()
{
    Store& store = RunState<Store>();
    store.isChanged = true;
    return store.values;
}

} // namespace

bool Preferences::HasKey(const std::string& key)
{
    return !Read(key).is_null();
}

int Preferences::GetInt(const std::string& key, int fallback)
{
    const Json value = Read(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback)
{
    const Json value = Read(key);
    // An integer does not pass: after SetInt with 3, GetFloat gives its fallback, not 3.0.
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback)
{
    const Json value = Read(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value)
{
    Edit()[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value)
{
    Edit()[key] = value;
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    Edit()[key] = value;
}

void Preferences::DeleteKey(const std::string& key)
{
    Edit().erase(key);
}

void Preferences::DeleteAll()
{
    Edit().clear();
}

void Preferences::Save()
{
    Store& store = RunState<Store>();
    // The mark is dropped before the write, so a write that fails is not repeated until another
    // edit sets it.
    if (std::exchange(store.isChanged, false))
        RunLogged([&] { Files::Write(store.file, ToText(store.values, 2)); });
}

} // namespace Engine
