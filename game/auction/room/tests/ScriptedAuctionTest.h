#pragma once

#include "engine/testing/gtest/EngineTest.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/auction/room/tests/ScriptedRoom.h"
#include "tests/harness/game/AuctionHarness.h"

/// The game in its lobby, and a scripted room with two lots whose auction is running.
struct ScriptedAuctionTest : Engine::HarnessTest<AuctionHarness> {
    void SetUp() override
    {
        Start();
        StepToLobby();
        script.state.status = "PLAY";
        script.state.players["rival"] = {.name = "Rita", .money = 900, .character = "char2"};
        script.state.players[ScriptedRoom::Self] = {.name = "Sam", .money = 800, .character = "char1"};
        script.state.lots.resize(2, {.nextBidValue = 100, .randomSeed = 5, .lotItemsPrice = 300});
    }

    static std::shared_ptr<Zarvex::AuctionConnectionService> Service()
    {
        return ServiceLocator::GameServices::GetService<Zarvex::AuctionConnectionService>();
    }

    void SaveConnection()
    {
        const Zarvex::AuctionConnectionData saved{
            .ServerEndpoint = script.Endpoint(), .ReservationJson = "{}", .StartTime = Now(), .CityId = "City01"};
        Zarvex::VNPlayerPrefs::Set("CURRENT_AUCTION", saved);
    }

    /// As the start flow does: until the room has shown its players and answered a ping after them.
    std::shared_ptr<Zarvex::AuctionRoom> Rejoin()
    {
        SaveConnection();
        const auto room = Await(Service()->ReconnectToActiveRoom());
        StepUntil([&] { return room->GetPlayersCount() > 0 && room->IsAnswering(); });
        return room;
    }

    void Publish()
    {
        script.Publish();
        Step(3);
    }

    Zarvex::LotState& Lot(std::size_t index) { return script.state.lots.at(index); }

    ScriptedRoom script;
};
