#pragma once

#include "engine/testing/gtest/EngineTest.h"
#include "modules/VNApp.h"
#include "tests/harness/server/RecordedAnalytics.h"
#include "tests/harness/server/ServerHarness.h"

namespace VNCore {

using Server::Fault;

/// The library with all its modules and stand-ins against the local server, under a game of one empty scene.
class ModulesTest : public HarnessTest<ServerHarness> {
public:
    ModulesTest();

    /// Returns when the first scene is up.
    void Start() override;

protected:
    /// Only begins the start-up.
    void Launch();
    /// Shuts the library down and starts it again in the same run, as a restored save does.
    void Relaunch();
    void StepUntilReady();
    /// Goes through the social network's dialog.
    void LogInAs(const std::string& socialAccount);

    VNArguments arguments;
};

} // namespace VNCore
