#pragma once

#include "engine/testing/gtest/EngineTest.h"
#include "game/core/Zarvex.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {

/// A signed-in player with every service ready and no screen open.
class CoreTest : public HarnessTest<GameHarness> {
protected:
    void SetUp() override
    {
        HarnessTest::SetUp();
        StepToServices();
    }

    template <class T>
    static std::shared_ptr<T> Service()
    {
        return GameServices::GetService<T>();
    }

    void Answer(std::string path, int status, std::string body = {}, int count = 1)
    {
        GetServer().Inject({.path = std::move(path), .count = count, .status = status, .body = std::move(body)});
    }

    std::size_t CountRequests(const std::string& path) { return GetServer().Requests(path).size(); }
};

/// Keeps the signals of one type that were dispatched while it existed.
template <class T>
class Heard : public Owner, public std::vector<T> {
public:
    Heard() { GameServices::GetService<SignalDispatcher>()->AddListener<T>(this, &Heard::Keep); }

private:
    void Keep(const T* signal) { this->push_back(signal ? *signal : T()); }
};

} // namespace Zarvex
