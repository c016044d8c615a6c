#include "game/economy/chests/GachaController.h"

#include "framework/logging/VNDebug.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/player/CurrencyModel.h"

#include <algorithm>

namespace Zarvex::Gacha {

GachaController::GachaController(std::shared_ptr<ICurrencyModel> currencies) : currencyModel(std::move(currencies))
{
    currencyModel->OnUpdateCache.Add(this, &GachaController::OnCurrenciesUpdated);
    // On this device a new chest always shows as a drop in tokens, since one takes more than a claim brings. The
    // player may also have earned one on another device signed in to the same account, where claims since the last
    // read here may add up to exactly a chest's worth, so any read of the currencies may come with new chests.
    currencyModel->OnInvalidateCache.Add(this, [this] {
        ++currencyChanges;
        onlineModel.InvalidateCachedGachaChest();
        mayHaveNewChests = true;
    });
}

Task<> GachaController::OnCurrenciesUpdated()
{
    ++currencyChanges;
    // A failed read raises the event too, and reading again from here would never end.
    if (!currencyModel->HasCachedAmounts())
        co_return;

    const CurrencyAmounts amounts = co_await currencyModel->Require();
    const auto before = std::exchange(cachedCurrenciesAmounts, amounts);
    if (!std::exchange(mayHaveNewChests, false) && before && before->PawnTokens == amounts.PawnTokens)
        co_return;

    if (before && amounts.PawnTokens < before->PawnTokens)
        activeModel->InvalidateCachedGachaChest();
    OnUpdateGacha.Raise();
}

Task<std::vector<GachaApiClient::GachaChestResponse>> GachaController::GetChests()
{
    const GachaApiClient::ChestList chests = co_await activeModel->GetGachaChests();
    if (!chests)
        throw std::runtime_error("[GachaController] The player's chests could not be read");
    co_return *chests;
}

std::optional<std::string> GachaController::TypeOf(const std::string& chestId, std::string_view operation)
{
    if (cachedGachaChestConfig.empty())
        cachedGachaChestConfig = GameServices::GetService<IConfigDownloader>()->GetGachaChestsConfig();

    const auto config = std::ranges::find(cachedGachaChestConfig, chestId, &GachaChestConfig::id);
    if (config != cachedGachaChestConfig.end())
        return config->type;
    VNDebug::LogError(
        fmt::format("[GachaController][{}] Could not found 'Gacha Chest Config' for id={}", operation, chestId));
    return std::nullopt;
}

Task<int> GachaController::GetGachaAmount(std::string type)
{
    std::int64_t amount = 0;
    for (const auto& chest : co_await GetChests()) {
        const auto chestType = TypeOf(chest.gachaChestConfigId, "GetGachaAmount");
        if (!chestType)
            co_return 0;
        if (chestType == type)
            amount += chest.amount;
    }
    co_return int(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

Task<std::optional<GachaApiClient::GachaChestRewardsResponse>> GachaController::OpenGachaChest(std::string type)
{
    for (const auto& chest : co_await GetChests()) {
        if (TypeOf(chest.gachaChestConfigId, "OpenChest") != type || chest.amount <= 0)
            continue;

        GachaApiClient::OpenGachaChestResult result;
        const int changesBefore = currencyChanges;
        try {
            result = co_await activeModel->OpenGachaChest(chest.gachaChestConfigId);
        } catch (...) {
            // The server may have opened it, although its answer could not be read.
            activeModel->InvalidateCachedGachaChest();
            currencyModel->InvalidateCache();
            throw;
        }
        activeModel->InvalidateCachedGachaChest();
        // The answer's currencies are those of when the server opened the chest. A read or a change that came in
        // while it was on its way, such as another opening or a claim, may be newer, so they are then read again.
        if (currencyChanges != changesBefore)
            currencyModel->InvalidateCache();
        else if (!result.RawResponse.empty())
            currencyModel->Put(result.RawResponse);
        co_return result.Rewards;
    }
    co_return std::nullopt;
}

Task<float> GachaController::GetGachaPawnProgression()
{
    if (!cachedCurrenciesAmounts)
        cachedCurrenciesAmounts = co_await currencyModel->Require();
    if (!cachedGameConfig)
        cachedGameConfig = co_await GameServices::GetService<IConfigDownloader>()->GetGameConfig();

    const int target = GetGachaPawnTargetTokens();
    co_return target > 0 ? float(GetGachaPawnCurrentTokens()) / float(target) : 0;
}

int GachaController::GetGachaPawnCurrentTokens() const
{
    return cachedCurrenciesAmounts ? cachedCurrenciesAmounts->PawnTokens : 0;
}

int GachaController::GetGachaPawnTargetTokens() const
{
    return cachedGameConfig ? cachedGameConfig->PawnTokensToGacha : 0;
}

} // namespace Zarvex::Gacha
