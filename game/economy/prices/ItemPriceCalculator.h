#pragma once

#include "game/core/Zarvex.h"
#include "game/core/onboarding/OfflineConfig.h"

namespace Zarvex {

class IConfigDownloader;
class IItemRepository;

/// What items sell for. An unknown item is worth nothing, and a malformed figure is an error.
class IItemPriceCalculator {
public:
    virtual ~IItemPriceCalculator() = default;

    virtual Task<int> CalculateItemPrice(std::string itemId, ItemQualityState itemDataState) = 0;
    virtual int CalculateItemTokens(const std::string& itemId) const = 0;
    virtual void SwitchToOnlineDao() = 0;
    /// Prices come from this table until the next switch, and no item brings tokens.
    virtual void SwitchToOfflineDao(OfflineConfig config) = 0;
};

namespace PawnShop {

/// Prices items by the downloaded configuration, or by the tutorial's table.
class ItemPriceCalculator final : public IItemPriceCalculator,
                                  public std::enable_shared_from_this<ItemPriceCalculator> {
public:
    ItemPriceCalculator(std::shared_ptr<IItemRepository> repository, std::shared_ptr<IConfigDownloader> downloader);

    Task<int> CalculateItemPrice(std::string itemId, ItemQualityState itemDataState) override;
    int CalculateItemTokens(const std::string& itemId) const override;
    void SwitchToOnlineDao() override { isOffline = false; }
    void SwitchToOfflineDao(OfflineConfig config) override;

private:
    Task<int> CalculateItemPriceOnline(std::string itemId, ItemQualityState itemDataState);
    int CalculateItemPriceOffline(const std::string& itemId, ItemQualityState itemDataState) const;

    std::shared_ptr<IItemRepository> itemRepository;
    std::shared_ptr<IConfigDownloader> configDownloader;
    bool isOffline = false;
    OfflineConfig offlineConfig;
};

} // namespace PawnShop
} // namespace Zarvex
