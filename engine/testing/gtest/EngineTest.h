#pragma once

#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {

/// Fails the test for every QML warning and unhandled exception in the log that holds none of the expected texts.
void ReportProblems(const std::vector<Harness::LogLine>& logs, const std::vector<std::string>& expected);

/// A test that is also a harness of the given kind, started before its body.
/// A fixture that needs other options sets them in its constructor.
template <class SomeHarness>
class HarnessTest : public testing::Test, public SomeHarness {
protected:
    void SetUp() override { this->Start(); }

    void TearDown() override
    {
        this->Stop();
        ReportProblems(this->Logs(), expectedProblems);
    }

    /// Requires a line with this text in the log by the end of the test, and lets it pass if it is an exception.
    void ExpectLogged(std::string text) { expectedProblems.push_back(std::move(text)); }

private:
    std::vector<std::string> expectedProblems;
};

using EngineTest = HarnessTest<Harness>;

} // namespace Engine
