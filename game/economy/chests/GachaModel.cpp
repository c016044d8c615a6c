/*
 * Puts a shared, cached chest list in front of GachaApiClient and turns failed requests into
 * logged, empty answers.
 */
#include "game/economy/chests/GachaModel.h"

#include "framework/logging/VNDebug.h"
#include "game/core/backend/RequestErrors.h"

namespace Zarvex::Gacha {

template <class Answer>
static Task<Answer> EmptyOnFailure(Task<Answer> request)
{
    // Only request failures are swallowed. An unreadable opening throws another type, which passes
    // through to the controller.
    try {
        co_return co_await request;
    } catch (const RequestFailureException& failure) {
        VNDebug::LogError(failure.ToString());
        co_return Answer();
    }
}

Task<GachaApiClient::ChestList> GachaModel::GetGachaChests()
{
    // A finished task that threw or holds none is not reused, so the next caller asks again.
    const bool isUsable =
        cachedGachaChestList.IsRunning() || (cachedGachaChestList.Succeeded() && cachedGachaChestList.Result());
    if (!isUsable)
        cachedGachaChestList = EmptyOnFailure(GachaApiClient::GetGachaChests());
    return cachedGachaChestList;
}

Task<GachaApiClient::OpenGachaChestResult> GachaModel::OpenGachaChest(std::string gachaId)
{
    return EmptyOnFailure(GachaApiClient::OpenGachaChest(std::move(gachaId)));
}

} // namespace Zarvex::Gacha
