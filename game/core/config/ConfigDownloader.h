#pragma once

#include "engine/core/Json.h"
#include "game/core/Zarvex.h"
#include "game/core/config/ConfigRecords.h"

#include <map>

namespace Zarvex {

class IGameApiClient;

/// The game's tuning, as the backend last sent it.
/// Every getter yields copies, which a later download leaves alone, and throws when its section is malformed.
/// While no document is held, the tasks download one and the other getters yield nothing.
class IConfigDownloader {
public:
    virtual ~IConfigDownloader() = default;

    virtual Task<std::vector<ItemConfig>> GetItemConfigs() = 0;
    virtual std::vector<BoxConfig> GetBoxConfigs() const = 0;
    virtual std::vector<MilestonesConfig> GetMilestonesConfig() const = 0;
    virtual std::map<std::string, CityConfig> GetCitiesConfig() const = 0;
    /// Forgets the document and asks until it has a new one.
    virtual Task<> DownloadCurrentConfig() = 0;
    virtual std::vector<CharacterConfig> GetCharacterConfigs() const = 0;
    virtual std::vector<CategoryConfig> GetCategoryConfigs() const = 0;
    virtual Task<GameConfig> GetGameConfig() = 0;
    virtual std::vector<GachaChestConfig> GetGachaChestsConfig() const = 0;
    virtual BotConfig GetBotConfig() const = 0;
    virtual bool IsMaintenanceActive() const = 0;
};

/// Holds the configuration document in memory.
class ConfigDownloader final : public IConfigDownloader, public std::enable_shared_from_this<ConfigDownloader> {
public:
    explicit ConfigDownloader(std::shared_ptr<IGameApiClient> apiClient) : client(std::move(apiClient)) {}

    Task<std::vector<ItemConfig>> GetItemConfigs() override;
    std::vector<BoxConfig> GetBoxConfigs() const override;
    std::vector<MilestonesConfig> GetMilestonesConfig() const override;
    std::map<std::string, CityConfig> GetCitiesConfig() const override;
    Task<> DownloadCurrentConfig() override;
    std::vector<CharacterConfig> GetCharacterConfigs() const override;
    std::vector<CategoryConfig> GetCategoryConfigs() const override;
    Task<GameConfig> GetGameConfig() override;
    std::vector<GachaChestConfig> GetGachaChestsConfig() const override;
    BotConfig GetBotConfig() const override;
    bool IsMaintenanceActive() const override;

private:
    bool HasDocument() const { return currentConfigRoot.is_object(); }
    void ReportIfMissing(std::string_view section) const;

    std::shared_ptr<IGameApiClient> client;
    Json currentConfigRoot;
};

namespace ItemsConfigDownloader {

/// Adds the configuration's items to the item repository.
Task<> UpdateItems();

} // namespace ItemsConfigDownloader
} // namespace Zarvex
