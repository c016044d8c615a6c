#pragma once

#include "game/economy/chests/GachaApiClient.h"

namespace Zarvex::Gacha {

/// The chests that the player holds.
class IGachaModel {
public:
    virtual ~IGachaModel() = default;

    /// None after a failure.
    virtual Task<GachaApiClient::ChestList> GetGachaChests() = 0;
    virtual Task<GachaApiClient::OpenGachaChestResult> OpenGachaChest(std::string gachaId) = 0;
    virtual void InvalidateCachedGachaChest() = 0;
};

/// Asks the server, and keeps a successful answer until it is invalidated.
class GachaModel final : public IGachaModel {
public:
    Task<GachaApiClient::ChestList> GetGachaChests() override;
    Task<GachaApiClient::OpenGachaChestResult> OpenGachaChest(std::string gachaId) override;
    void InvalidateCachedGachaChest() override { cachedGachaChestList = {}; }

private:
    /// Callers who come while it runs share it.
    Task<GachaApiClient::ChestList> cachedGachaChestList;
};

/// There are no chests offline: every operation throws.
class GachaModelOffline final : public IGachaModel {
public:
    Task<GachaApiClient::ChestList> GetGachaChests() override { Refuse(); }
    Task<GachaApiClient::OpenGachaChestResult> OpenGachaChest(std::string) override { Refuse(); }
    void InvalidateCachedGachaChest() override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("Chests are not implemented offline"); }
};

} // namespace Zarvex::Gacha
