#pragma once

#include "server/core/Refusal.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Server {

struct Content;

/// A player's amounts, as the client reads them.
struct Currencies {
    int trophies = 0;
    int pawnTokens = 0;
    int pawnGachaLevel = 0;
    int pawnGachaXp = 0;
    int softCurrency = 0;
    int hardCurrency = 0;
    int storageSlots = 0;
    int rank = 0;
    std::vector<std::string> cities;

    bool operator==(const Currencies&) const = default;
};

/// Some units of one item in one state.
struct Stack {
    std::string itemId;
    int quantity = 1;
    std::string state = "WORN";

    bool operator==(const Stack&) const = default;
};

/// One item on sale in the pawn shop.
struct Sale {
    std::string id;
    std::string item;
    std::string state;
    /// Milliseconds since 1970.
    std::int64_t endsAt = 0;

    bool operator==(const Sale&) const = default;
};

/// How a player appears to others; there is none while the alias is empty.
struct Profile {
    std::string alias;
    std::string picture;
    std::string avatarFrame;

    bool operator==(const Profile&) const = default;
};

/// All that the server knows of one game user.
struct Player {
    std::string id;
    Profile profile;
    Currencies currencies;
    std::vector<Stack> storage;
    std::vector<Sale> sales;
    /// Unopened chests by chest id.
    std::map<std::string, int> chests;
    /// The collection book: the best state found of each item.
    std::map<std::string, std::string> catalog;
    std::string pushToken;

    static Player New(const std::string& id, const Content& content);
    static Player FromDocument(const Json& document);
    Json ToDocument() const;
    /// The player record that the client reads.
    Json ToRecord() const;

    /// Stores items and enters them in the collection book.
    void AddItems(const Stack& stack);
    /// Refuses the request unless the player owns them.
    void TakeItems(const Stack& stack);
    void AddMoney(int amount);
    /// Grants every milestone that this reaches. Trophies stop at zero, and a rank is never lost.
    void AddTrophies(int amount, const Content& content);

    bool operator==(const Player&) const = default;
};

/// Reads and checks a stack that a client sent.
Stack ReadStack(const Json& json, const Content& content);

} // namespace Server
