#include "platform/StandInSupport.h"

#include "engine/core/RunState.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Settings.h"

#include <mutex>
#include <set>

namespace Platform {

HttpCall StandIn::Call(std::string method, std::string_view host, std::string_view path, const Json& body,
                       HttpHeaders headers, double timeout)
{
    headers.emplace_back("Content-Type", "application/json");
    return Http::Send({.method = std::move(method),
                       .url = Settings::Host(host).append(path),
                       .headers = std::move(headers),
                       .body = body.is_null() ? "" : ToText(body),
                       .timeout = timeout});
}

Json StandIn::ObjectOf(const HttpResponse& response)
{
    if (response.isRefused)
        throw RefusedRequest(response.error);
    if (!response.error.empty())
        throw std::runtime_error(response.error);

    auto json = ParseJson(response.body);
    if (!response.IsSuccess() || !json || !json->is_object())
        throw std::runtime_error("The service's answer cannot be read");
    return std::move(*json);
}

std::filesystem::path StandIn::FileOf(std::string_view name)
{
    return Device::DataFolder() / fmt::format("{}.json", name);
}

Json StandIn::Recall(std::string_view name)
{
    // Far more than any of the memories holds.
    constexpr std::uintmax_t LargestMemory = 4 << 20;
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(FileOf(name), LargestMemory);
    } catch (const Files::Unusable& error) {
        Discard(name, "it " + error.Reason());
        return Json::object();
    }
    if (!bytes)
        return Json::object();
    auto stored = ParseJson(*bytes);
    if (stored && stored->is_object())
        return std::move(*stored);
    Discard(name, "it is not a JSON object");
    return Json::object();
}

void StandIn::Discard(std::string_view name, std::string_view why)
{
    // Only the file is named: it may hold credentials.
    try {
        const auto copy = Files::SetAside(FileOf(name));
        Log::Error("{} cannot be used, as {}: it is kept as {}, and what it held is lost", FileOf(name).string(), why,
                   copy.filename().string());
    } catch (const std::exception& error) {
        Log::Error("{} cannot be used, as {}: {}", FileOf(name).string(), why, error.what());
    }
}

void StandIn::Remember(std::string_view name, const Json& value)
{
    Files::Write(FileOf(name), ToText(value, 4), Files::Access::OwnerOnly);
}

void StandIn::Forget(std::string_view name)
{
    // The copies of a write cut short, and those set aside, hold what the file held.
    try {
        Files::Remove(FileOf(name));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void StandIn::Append(const std::filesystem::path& journal, const Json& line)
{
    constexpr std::uintmax_t LargestJournal = 16 << 20;

    const std::string text = ToText(line) + '\n';
    try {
        // A journal that cannot grow, on a full disk, loses the line; this may be the report of an error itself.
        if (!Files::Append(journal, text))
            return;
    } catch (const Files::Unusable& error) {
        // Whatever stands at the name in place of a journal, or a journal that cannot be opened, is kept aside once,
        // and a new journal takes its place, so that no later line is lost to it.
        try {
            const auto copy = Files::SetAside(journal);
            Log::Warning("{}: it is kept as {}, and a new journal begins", error.what(), copy.filename().string());
            if (!Files::Append(journal, text))
                return;
        } catch (const std::exception&) {
            return;
        }
    }
    try {
        Files::Retire(journal, LargestJournal);
    } catch (const std::exception& error) {
        // Told once a run for each journal, since every line would tell it again.
        struct Told {
            std::mutex mutex;
            std::set<std::filesystem::path> journals;
        };
        Told& told = RunState<Told>();
        const std::scoped_lock lock(told.mutex);
        if (told.journals.insert(journal).second)
            Log::Warning("{}: it grows past its bound of {} bytes", error.what(), LargestJournal);
    }
}

std::int64_t StandIn::NowInMilliseconds()
{
    return std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow()).time_since_epoch().count();
}

} // namespace Platform
