/*
 * Follows a label that is loaded before start-up until its delayed refresh.
 */
#include "engine/widgets/Label.h"
#include "modules/devtools/BuildInfoUI.h"
#include "modules/tests/ModulesTest.h"

namespace VNCore {
namespace {

using BuildInfo = ModulesTest;

TEST_F(BuildInfo, ALabelFromBeforeStartUpOutlivesItsSceneAndCatchesUpWithTheRemoteValue)
{
    GetServer().GetSwitches().remoteValues = {{"remoteStringTeste", "spring"}};
    options.settings["build"]["buildString"] = "2.0 (7)";
    Launch();
    Await(Scenes::Load("BuildInfoFixture"));
    const QPointer<Label> label = Find<BuildInfoUI>()->Get<Label>();
    EXPECT_EQ(label->Text(), "");

    StepUntilReady();
    // Covers the default verboseTimeout, after which the text is set again.
    StepFor(5);
    // The pointer would be null had the label been destroyed with its scene.
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text(), "2.0 (7) | spring");
}

} // namespace
} // namespace VNCore
