#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <vector>

// The records that travel to and from the backend, under the names of their JSON members.

namespace Zarvex {

/// How the player appears to others.
struct ProfileInfo {
    std::string alias;
    std::string avatar_frame;
    /// None when the answer did not tell, which differs from a picture that the server keeps empty.
    std::optional<std::string> picture;

    const std::string& Alias() const { return alias; }
    const std::string& AvatarFrame() const { return avatar_frame; }
    std::string PictureUrl() const { return picture.value_or(""); }

    static ProfileInfo FromJson(const Engine::Json& json);
};

/// An amount of a currency or of an item.
struct IdQuantityPair {
    std::string id;
    int quantity = 0;

    static IdQuantityPair FromJson(const Engine::Json& json);
};

/// One stack of the player's storage.
struct InventoryItemData {
    std::string itemId;
    int quantity = 0;
    std::string state;

    static InventoryItemData FromJson(const Engine::Json& json);
    Engine::Json ToJson() const;
};

/// The storage of the player record.
struct InventoryItemList {
    std::vector<InventoryItemData> storage;

    static InventoryItemList FromJson(const Engine::Json& json);
};

/// The sales that the pawn shop has paid out at once.
struct StringArray {
    std::vector<std::string> claimedPawnIds;

    static StringArray FromJson(const Engine::Json& json);
};

} // namespace Zarvex
