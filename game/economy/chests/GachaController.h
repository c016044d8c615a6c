#pragma once

#include "game/core/config/ConfigRecords.h"
#include "game/economy/chests/GachaModel.h"

namespace Zarvex {
class ICurrencyModel;
} // namespace Zarvex

namespace Zarvex::Gacha {

/// The player's chests, and the pawn tokens that lead to the next one.
class IGachaController {
public:
    virtual ~IGachaController() = default;

    virtual IGachaModel& model() = 0;

    /// These two fail when the chests cannot be read.
    virtual Task<int> GetGachaAmount(std::string type) = 0;
    /// Opens one chest of that type; none when there was none to open, or the server refused. Fails when the answer
    /// cannot be read, after which the chests and the currencies are read again.
    virtual Task<std::optional<GachaApiClient::GachaChestRewardsResponse>> OpenGachaChest(std::string type) = 0;

    /// Above 1 when there are more tokens than a chest takes.
    virtual Task<float> GetGachaPawnProgression() = 0;
    /// Both are 0 until the progression has been asked for.
    virtual int GetGachaPawnCurrentTokens() const = 0;
    virtual int GetGachaPawnTargetTokens() const = 0;

    virtual void SwitchToOnlineModel() = 0;
    virtual void SwitchToOfflineModel() = 0;

    /// The pawn tokens have changed.
    Event<> OnUpdateGacha;
};

/// Follows the currencies to know when the chests may have changed.
class GachaController final : public IGachaController, public Owner {
public:
    explicit GachaController(std::shared_ptr<ICurrencyModel> currencies);

    IGachaModel& model() override { return *activeModel; }

    Task<int> GetGachaAmount(std::string type) override;
    Task<std::optional<GachaApiClient::GachaChestRewardsResponse>> OpenGachaChest(std::string type) override;

    Task<float> GetGachaPawnProgression() override;
    int GetGachaPawnCurrentTokens() const override;
    int GetGachaPawnTargetTokens() const override;

    void SwitchToOnlineModel() override { activeModel = &onlineModel; }
    void SwitchToOfflineModel() override { activeModel = &offlineModel; }

private:
    Task<> OnCurrenciesUpdated();
    Task<std::vector<GachaApiClient::GachaChestResponse>> GetChests();
    /// None, with an error in the name of `operation`, for a chest that the configuration lacks.
    std::optional<std::string> TypeOf(const std::string& chestId, std::string_view operation);

    std::shared_ptr<ICurrencyModel> currencyModel;
    GachaModel onlineModel;
    GachaModelOffline offlineModel;
    IGachaModel* activeModel = &onlineModel;

    bool mayHaveNewChests = false;
    /// How often the currencies were read or emptied, so that an opening can tell whether its answer is the latest.
    int currencyChanges = 0;
    std::optional<CurrencyAmounts> cachedCurrenciesAmounts;
    std::optional<GameConfig> cachedGameConfig;
    std::vector<GachaChestConfig> cachedGachaChestConfig;
};

} // namespace Zarvex::Gacha
