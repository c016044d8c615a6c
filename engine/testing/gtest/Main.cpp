#include "engine/app/Application.h"
#include "engine/core/RunState.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

/// Tests that run without an application must not leave state to the next one either.
class RunStateResetter : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Engine::ResetRunState(); }
};

} // namespace

/// Libraries of the system that keep memory until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RunStateResetter);

    // Quiet hours and stored dates depend on the time zone.
    qputenv("TZ", "UTC");
    Engine::Application::PrepareProcess(qEnvironmentVariableIsSet("LOCKERFRAY_TEST_WINDOW"));
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
