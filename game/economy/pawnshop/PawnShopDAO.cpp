/*
 * Stands between the pawn shop model and its two stores. The slot of each sale goes to the local
 * database, keyed by timer id, while sales, claims and hurries go to the client through Fetch. The
 * two sides are not linked here: claiming a sale leaves its local row until the caller removes it.
 */
#include "game/economy/pawnshop/PawnShopDAO.h"

#include "game/core/backend/PerseveringRequestTask.h"

namespace Zarvex::PawnShop {

using PerseveringRequestTask::Fetch;

PawnShopDAO::PawnShopDAO(std::shared_ptr<IDatabase> localDatabase, std::shared_ptr<IPawnShopClient> pawnShopClient)
    : database(std::move(localDatabase)), client(std::move(pawnShopClient))
{
}

std::vector<PawnShopTimersDAO> PawnShopDAO::GetPersistedTimers()
{
    return database->GetTable<PawnShopTimersDAO>();
}

void PawnShopDAO::PersistTimerOnLocalDatabase(int slotIndex, const SellTimerStatus& sellTimerStatus)
{
    database->InsertData(PawnShopTimersDAO{sellTimerStatus.TimerId, slotIndex});
}

void PawnShopDAO::RemoveTimerFromLocalDatabase(const std::string& timerId)
{
    // Only the key is filled in; SlotIndex stays at its default of 0.
    database->DeleteData(PawnShopTimersDAO{.TimerId = timerId});
}

Task<PawnTimerStatusList> PawnShopDAO::PawnItem(SaleBatch items)
{
    // Fetch gets a function and not a started task, so it can make the call again. The function
    // holds its own copy of the batch and a share of the client, and so does not depend on this
    // object.
    return Fetch(std::bind_front(&IPawnShopClient::PawnItem, client, items));
}

Task<PawnTimerStatusList> PawnShopDAO::GetPawnTimerStatus()
{
    return Fetch(std::bind_front(&IPawnShopClient::GetPawnTimerStatus, client));
}

Task<IdQuantityPair> PawnShopDAO::ClaimItem(std::string timerId)
{
    return Fetch(std::bind_front(&IPawnShopClient::ClaimItem, client, timerId));
}

Task<std::vector<std::string>> PawnShopDAO::ClaimAllItems()
{
    return Fetch(std::bind_front(&IPawnShopClient::ClaimAllItems, client));
}

Task<PawnTimerStatusList> PawnShopDAO::HurryTimers()
{
    return Fetch(std::bind_front(&IPawnShopClient::HurryPawnShopTimers, client));
}

} // namespace Zarvex::PawnShop
