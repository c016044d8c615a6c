/*
 * Builds the balances from layers, each overwriting the one before: configured values, then remote
 * ones, then stored ones. Adding, subtracting and exchanging go through Check, Apply and Announce
 * in that order, so a balance moves only once its amount has been validated. MakeDirty starts the
 * save timer after a change, and ForcePersist writes the whole map under one key. Until Initialize
 * has run the map is empty, and looking up a credit throws.
 */
#include "modules/credits/CreditManager.h"

#include "engine/core/RunState.h"
#include "framework/utilities/Extensions.h"
#include "modules/analytics/VNAnalytics.h"

#include <cmath>
#include <set>

namespace VNCore {

namespace {

// LoadDefaults fills this set from the configurations and AppendCredits filters by it. Names are
// added here but never taken out.
std::set<std::string>& ValidCreditNames()
{
    struct Names : std::set<std::string> {};
    return RunState<Names>();
}

/// Remote numbers may arrive as text.
double ReadAmount(const Json& json)
{
    // The text "50.5" is parsed as JSON of its own and gives 50.5, while "many" ends in the
    // FormatException that LoadRemoteDefaults catches.
    const Json number = json.is_string() ? ReadObjectJson(json.get<std::string>()) : json;
    ObjectJson::Require(number.is_number(), json, "a number");
    return number.get<double>();
}

} // namespace

CreditManager::CreditManager(std::shared_ptr<IVNObjectSerializer> objectStore,
                             std::shared_ptr<IRemoteConfig> remoteValues, std::shared_ptr<ITimerFactory> timers,
                             std::shared_ptr<IShopAnalytics> analytics, ConfigLoader loader)
    : getCreditConfigFunction(loader ? std::move(loader) : [] { return LoadConfigs<VNCreditConfig>(CREDITS_PATH); }),
      serializer(std::move(objectStore)), remoteConfig(std::move(remoteValues)), timerFactory(std::move(timers)),
      shopAnalytics(std::move(analytics))
{
}

void CreditManager::Initialize()
{
    // Shutdown keeps the timer, so a later Initialize uses the same one again.
    if (!timer)
        timer = timerFactory->CreateTimer(PERSIST_DELAY_IN_SECONDS, Guard([this] { ForcePersist(); }));
    // Defaults come first: they register the names that decide which stored entries are accepted,
    // and stored balances are then laid over them.
    playerCredits = LoadDefaults();
    LoadAndWriteDatabaseValues();
    // Set last, so that ForcePersist cannot write bare defaults over stored balances that are
    // still to be read.
    initialized = true;
}

void CreditManager::Shutdown()
{
    // Must precede the next two lines, or the save would be skipped or would write an empty map.
    ForcePersist();
    playerCredits.clear();
    initialized = false;
}

void CreditManager::ForcePersist()
{
    // Credits that could not be read stay until the player's credits change.
    if (!initialized || keepsUnreadable)
        return;

    serializer->SerializeAndSave(PERSISTENT_CREDITS_KEY, playerCredits);
    Extensions::Log(this, "Saving credits");
    if (HasDirtyData())
        timer->Stop();
}

void CreditManager::Persist()
{
    if (HasDirtyData())
        ForcePersist();
}

void CreditManager::MakeDirty()
{
    // From here on a save may replace stored data that could not be read.
    keepsUnreadable = false;
    // A running timer is not restarted: with changes at 0 and 9 seconds the save is due at 10, not
    // at 19.
    if (timer && !timer->IsActive())
        timer->Start();
}

std::vector<std::string> CreditManager::CreditKeys() const
{
    std::vector<std::string> names;
    for (const auto& [name, balance] : playerCredits)
        names.push_back(name);
    return names;
}

double CreditManager::GetCreditValue(const std::string& creditName) const
{
    const auto found = playerCredits.find(creditName);
    if (found == playerCredits.end())
        throw std::out_of_range(fmt::format("There is no credit \"{}\"", creditName));
    return found->second;
}

// A balance equal to the amount is enough, so 100 covers 100 but not 101. An empty map can be paid
// by anyone.
bool CreditManager::PlayerHasCredits(const CreditAmounts& credits) const
{
    return std::ranges::none_of(credits, [this](const auto& due) { return due.second > GetCreditValue(due.first); });
}

void CreditManager::AddCredits(const CreditAmounts& credits, const std::string& placement)
{
    Change(Direction::Add, credits, placement);
}

void CreditManager::SubtractCredits(const CreditAmounts& credits, const std::string& placement)
{
    Change(Direction::Subtract, credits, placement);
}

void CreditManager::SetCredits(const std::string& creditName, double value, const std::string& placement)
{
    // NaN is not below 0 by comparison, so isfinite has to reject it.
    if (value < 0 || !std::isfinite(value))
        throw ArgumentOutOfRangeException("value");

    // Unlike Apply, this lets in a name without a balance. If no configuration has that name,
    // AppendCredits drops it at the next load.
    const double previous = std::exchange(playerCredits[creditName], value);
    MakeDirty();
    Announce({VNAnalytics::GenerateUniqueString(), creditName, previous, value - previous, placement});
}

bool CreditManager::ExchangeCredits(const CreditAmounts& toSpend, const CreditAmounts& toReceive,
                                    const std::string& source)
{
    // Only a lack of credit returns false; an unknown name throws from the lookup.
    if (!PlayerHasCredits(toSpend)) {
        Extensions::Log(this, "Not enough credit to perform transaction. ");
        return false;
    }
    // Both sides are checked in full before the first Apply, so an exception here leaves the
    // balances untouched.
    for (const auto& [name, value] : toReceive)
        Check(Direction::Add, name, value);
    for (const auto& [name, value] : toSpend)
        Check(Direction::Subtract, name, value);

    // Listeners hear of it only when all is done, so that none can spend what is still owed.
    const std::string transactionId = VNAnalytics::GenerateUniqueString();
    std::vector<CreditTransaction> changes;
    for (const auto& [name, value] : toReceive)
        changes.push_back(Apply(transactionId, name, value, source));
    // Charges follow grants. With 100 coins, receiving 5 and spending 100 goes 100, 105, 5, and
    // the charge reports 105 as its balance before.
    for (const auto& [name, value] : toSpend)
        changes.push_back(Apply(transactionId, name, -value, source));
    for (const CreditTransaction& change : changes)
        Announce(change);
    return true;
}

void CreditManager::Change(Direction direction, const CreditAmounts& credits, const std::string& placement)
{
    const std::string transactionId = VNAnalytics::GenerateUniqueString();
    // Each entry is checked, applied and announced before the next one is looked at, all under one
    // transaction id.
    for (const auto& [name, value] : credits) {
        Check(direction, name, value);
        Announce(Apply(transactionId, name, int(direction) * value, placement));
    }
}

void CreditManager::Check(Direction direction, const std::string& creditName, double value) const
{
    VNDebug::Assert(playerCredits.count(creditName) > 0,
                    fmt::format("[VNCreditManager] : invalid credit being {} ({})",
                                direction == Direction::Add ? "added" : "subtracted", creditName));
    if (value <= 0 || !std::isfinite(value))
        throw ArgumentOutOfRangeException("value");
    // The balance is read before the direction is tested, so an unknown name throws for additions
    // too. Swapped, an exchange could fail in Apply with earlier entries already changed.
    if (GetCreditValue(creditName) < value && direction == Direction::Subtract)
        throw std::logic_error("negative result");
}

// Does not guard against a negative result; callers run Check first.
CreditTransaction CreditManager::Apply(const std::string& transactionId, const std::string& creditName, double delta,
                                       const std::string& source)
{
    double& balance = playerCredits.at(creditName);
    const double before = std::exchange(balance, balance + delta);
    MakeDirty();
    return {transactionId, creditName, before, delta, source};
}

void CreditManager::Announce(const CreditTransaction& transaction) const
{
    shopAnalytics->LogVirtualTransaction(transaction);
    CreditChangedEvent.Raise(transaction.transactionCredit);
}

void CreditManager::LoadDefaultConfigs()
{
    playerCredits = LoadDefaults();
    MakeDirty();
}

void CreditManager::LoadDefaultCreditValue(const std::string& creditName)
{
    // These include the remote layer: with gems at 5 in the configuration and 9 remotely, gems
    // goes back to 9.
    const CreditAmounts defaults = LoadDefaults();
    if (defaults.count(creditName) > 0)
        playerCredits[creditName] = defaults.at(creditName);
    else
        playerCredits.erase(creditName);
    MakeDirty();
}

void CreditManager::LoadAndWriteDatabaseValues()
{
    const auto stored = serializer->TryReadAndDeserialize<CreditAmounts>(PERSISTENT_CREDITS_KEY);
    keepsUnreadable = !stored;
    // Credits missing from the stored map keep their defaults, so a newly configured credit starts
    // at its configured amount.
    if (stored)
        AppendCredits(playerCredits, *stored);
}

CreditAmounts CreditManager::LoadDefaults() const
{
    CreditAmounts defaults;
    for (const VNCreditConfig& config : getCreditConfigFunction()) {
        for (const VNSerialCredit& credit : config.credits) {
            // Has to happen before AppendCredits below, which would otherwise drop the remote
            // value for this name.
            ValidCreditNames().insert(credit.Name);
            defaults[credit.Name] = credit.Value;
        }
    }
    if (defaults.empty()) {
        Extensions::LogError(
            this, "When using the Credit Manager must have at least one credit configuration at Resources/VNShop.");
    }

    AppendCredits(defaults, LoadRemoteDefaults());
    return defaults;
}

CreditAmounts CreditManager::LoadRemoteDefaults() const
{
    const std::string text = remoteConfig->GetValue(REMOTE_CONFIG_CREDITS_KEY);
    if (text.empty())
        return {};

    try {
        // Filled completely before it is returned, so one bad amount discards them all: {"coins":
        // 1, "gems": "many"} yields no remote defaults, not even coins.
        CreditAmounts credits;
        for (const auto& [name, amount] : serializer->DeserializeFromJson<Engine::OrderedMap<std::string, Json>>(text))
            credits[name] = ReadAmount(amount);
        return credits;
    } catch (const FormatException& error) {
        Extensions::LogError(this, "The remote {0} cannot be read: {1}", std::string(REMOTE_CONFIG_CREDITS_KEY), error);
        return {};
    }
}

void CreditManager::AppendCredits(CreditAmounts& balances, const CreditAmounts& credits) const
{
    for (const auto& [name, value] : credits) {
        if (ValidCreditNames().contains(name))
            balances[name] = value;
    }
    // Logs what came in, dropped names included.
    Extensions::Log(this, serializer->SerializeToJson(credits));
}

} // namespace VNCore
