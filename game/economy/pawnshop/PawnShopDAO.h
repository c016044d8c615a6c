#pragma once

#include "framework/storage/SQLDatabase.h"
#include "game/economy/pawnshop/PawnShopClient.h"

namespace Zarvex {
namespace ClientPersistence {

/// Which slot shows a sale; the server knows no slots.
struct PawnShopTimersDAO {
    static constexpr auto TableName = "PawnShopTimersDAO";
    static constexpr auto PrimaryKey = "TimerId";

    std::string TimerId;
    int SlotIndex = 0;

    static void Members(auto& self, auto member)
    {
        member("TimerId", self.TimerId);
        member("SlotIndex", self.SlotIndex);
    }
};

} // namespace ClientPersistence

/// All that the pawn shop model reads and writes, on the device and on the server.
class IPawnShopDAO {
public:
    virtual ~IPawnShopDAO() = default;

    virtual std::vector<PawnShopTimersDAO> GetPersistedTimers() = 0;
    virtual void PersistTimerOnLocalDatabase(int slotIndex, const SellTimerStatus& sellTimerStatus) = 0;
    virtual void RemoveTimerFromLocalDatabase(const std::string& timerId) = 0;

    virtual Task<PawnTimerStatusList> PawnItem(SaleBatch items) = 0;
    virtual Task<PawnTimerStatusList> GetPawnTimerStatus() = 0;
    virtual Task<IdQuantityPair> ClaimItem(std::string timerId) = 0;
    virtual Task<std::vector<std::string>> ClaimAllItems() = 0;
    virtual Task<PawnTimerStatusList> HurryTimers() = 0;
};

namespace PawnShop {

/// Keeps the slots in the game's database, and perseveres with every server call.
class PawnShopDAO final : public IPawnShopDAO {
public:
    PawnShopDAO(std::shared_ptr<IDatabase> localDatabase, std::shared_ptr<IPawnShopClient> pawnShopClient);

    std::vector<PawnShopTimersDAO> GetPersistedTimers() override;
    void PersistTimerOnLocalDatabase(int slotIndex, const SellTimerStatus& sellTimerStatus) override;
    void RemoveTimerFromLocalDatabase(const std::string& timerId) override;

    Task<PawnTimerStatusList> PawnItem(SaleBatch items) override;
    Task<PawnTimerStatusList> GetPawnTimerStatus() override;
    Task<IdQuantityPair> ClaimItem(std::string timerId) override;
    Task<std::vector<std::string>> ClaimAllItems() override;
    Task<PawnTimerStatusList> HurryTimers() override;

private:
    std::shared_ptr<IDatabase> database;
    std::shared_ptr<IPawnShopClient> client;
};

} // namespace PawnShop
} // namespace Zarvex
