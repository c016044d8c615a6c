/*
 * Looks items up by id in the table that AddConfig fills and returns copies, so a caller's record
 * is unaffected when a later Put replaces or moves the stored one.
 */
#include "game/core/config/ItemRepository.h"

#include <stdexcept>

namespace Zarvex {

ItemConfig ItemRepository::GetConfig(const std::string& id) const
{
    if (const ItemConfig* config = configs.Find(id))
        return *config;
    throw std::out_of_range("The configuration has no item \"" + id + "\"");
}

std::optional<ItemConfig> ItemRepository::TryGetConfig(const std::string& id) const
{
    if (const ItemConfig* config = configs.Find(id))
        return *config;
    return std::nullopt;
}

} // namespace Zarvex
