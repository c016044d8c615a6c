#pragma once

#include "tests/harness/server/ServerHarness.h"

/// The whole game, with its real scenes, against the local server.
class GameHarness : public ServerHarness {
public:
    void Start() override;
};
