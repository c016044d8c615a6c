/*
 * Converts backend records from JSON, and storage stacks back to it as well. The braced returns
 * fill the members in the order of their declaration, so reordering a struct's fields means
 * reordering its FromJson too.
 */
#include "game/core/backend/ApiRecords.h"

#include "engine/core/JsonFields.h"

namespace Zarvex {

using namespace Engine::JsonFields;

ProfileInfo ProfileInfo::FromJson(const Json& json)
{
    // A null picture becomes nullopt, while "" becomes an optional that holds an empty text.
    const bool tellsPicture = !Member(json, "picture").is_null();
    return {Text(json, "alias"), Text(json, "avatar_frame"),
            tellsPicture ? std::optional(Text(json, "picture")) : std::nullopt};
}

IdQuantityPair IdQuantityPair::FromJson(const Json& json)
{
    return {Text(json, "id"), Integer(json, "quantity")};
}

InventoryItemData InventoryItemData::FromJson(const Json& json)
{
    return {Text(json, "itemId"), Integer(json, "quantity"), Text(json, "state")};
}

Json InventoryItemData::ToJson() const
{
    return {{"itemId", itemId}, {"quantity", quantity}, {"state", state}};
}

InventoryItemList InventoryItemList::FromJson(const Json& json)
{
    return {List(json, "storage", InventoryItemData::FromJson)};
}

StringArray StringArray::FromJson(const Json& json)
{
    return {Texts(json, "claimedPawnIds")};
}

} // namespace Zarvex
