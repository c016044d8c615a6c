/*
 * Joins the player's wallet, the developer resets and the app's lifecycle callbacks in one object,
 * so that all three work on the same map of balances. Changes are saved by a timer, or at once
 * when the app pauses or loses focus. The private helpers split a change into validating, applying
 * and announcing, which lets an exchange finish all of one step before it begins the next.
 */
#pragma once

#include "framework/app/IVNAppComponent.h"
#include "framework/timers/ITimer.h"
#include "modules/credits/ICredits.h"
#include "modules/credits/ShopAnalytics.h"
#include "modules/credits/VNCreditConfig.h"
#include "modules/remoteconfig/IRemoteConfig.h"

namespace VNCore {

/// The credits module. Stored balances win over remote defaults, and those over the configured ones.
class CreditManager final : public ICredits, public IDevCredits, public IVNAppComponent, public Owner {
public:
    static constexpr auto CREDITS_PATH = "VNShop";
    // Saved balances are found by this key alone; under another one players would start from the
    // defaults.
    static constexpr auto PERSISTENT_CREDITS_KEY = "_VNCreditManager";
    static constexpr auto REMOTE_CONFIG_CREDITS_KEY = "DefaultCredits";
    static constexpr float PERSIST_DELAY_IN_SECONDS = 10;

    using ConfigLoader = std::function<std::vector<VNCreditConfig>()>;

    /// Without a loader the configurations are the resources under CREDITS_PATH.
    CreditManager(std::shared_ptr<IVNObjectSerializer> objectStore, std::shared_ptr<IRemoteConfig> remoteValues,
                  std::shared_ptr<ITimerFactory> timers, std::shared_ptr<IShopAnalytics> analytics,
                  ConfigLoader loader = {});

    void Initialize() override;
    bool Initialized() const override { return initialized; }
    void Shutdown() override;
    void NotifyAppPause() override { Persist(); }
    void NotifyLostFocus() override { Persist(); }
    void ForcePersist() override;
    // The running timer doubles as the dirty flag. Before Initialize there is no timer, so this is
    // false even after a change.
    bool HasDirtyData() const { return timer && timer->IsActive(); }

    std::vector<std::string> CreditKeys() const override;
    double GetCreditValue(const std::string& creditName) const override;
    bool PlayerHasCredits(const CreditAmounts& credits) const override;

    using ICredits::AddCredits;
    using ICredits::SubtractCredits;
    // Without the using-declarations above, these overrides would hide the overloads of ICredits
    // that take a single credit.
    void AddCredits(const CreditAmounts& credits, const std::string& placement) override;
    void SubtractCredits(const CreditAmounts& credits, const std::string& placement) override;
    void SetCredits(const std::string& creditName, double value, const std::string& placement) override;
    bool ExchangeCredits(const CreditAmounts& toSpend, const CreditAmounts& toReceive,
                         const std::string& source) override;

    void LoadDefaultConfigs() override;
    void LoadDefaultCreditValue(const std::string& creditName) override;
    void LoadAndWriteDatabaseValues() override;

private:
    // Change multiplies the amount by these values, so subtracting 2 becomes a delta of -2.
    enum class Direction { Add = 1, Subtract = -1 };

    // Although const, it also registers the configured names in the set that AppendCredits
    // consults.
    CreditAmounts LoadDefaults() const;
    CreditAmounts LoadRemoteDefaults() const;
    /// Drops the names that no configuration has.
    void AppendCredits(CreditAmounts& balances, const CreditAmounts& credits) const;

    void Change(Direction direction, const CreditAmounts& credits, const std::string& placement);
    void Check(Direction direction, const std::string& creditName, double value) const;
    CreditTransaction Apply(const std::string& transactionId, const std::string& creditName, double delta,
                            const std::string& source);
    // Belongs after Apply, so that a listener who reads the balance sees the new one.
    void Announce(const CreditTransaction& transaction) const;

    void MakeDirty();
    void Persist();

    ConfigLoader getCreditConfigFunction;
    // Iterated in order of insertion, which is the order CreditKeys returns.
    CreditAmounts playerCredits;
    std::shared_ptr<IVNObjectSerializer> serializer;
    std::shared_ptr<IRemoteConfig> remoteConfig;
    std::shared_ptr<ITimerFactory> timerFactory;
    std::shared_ptr<IShopAnalytics> shopAnalytics;
    // While false, before Initialize and after Shutdown, ForcePersist writes nothing.
    bool initialized = false;
    /// The stored credits could not be read, and the player's have not changed since.
    bool keepsUnreadable = false;
    /// Runs from the first change after a save until the next save.
    std::shared_ptr<ITimer> timer;
};

} // namespace VNCore
