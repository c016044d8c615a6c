/*
 * Builds the testers' panel from templates and keeps one tool in view. Open reuses the stored
 * panel or makes it, Start pairs each tool's copy with a toggle, and a change of a toggle reaches
 * OnTabChanged, which uses the shared tabs list to settle which tool is shown.
 */
#include "game/shell/qa/QAPanelsTool.h"

#include "engine/device/Resources.h"
#include "modules/VNApp.h"

#include <QRegularExpression>

namespace Zarvex {

void QAPanelsTool::Open()
{
    struct Created {
        SceneObject panel;
    };
    SceneObject& panel = RunState<Created>().panel;
    if (!panel) {
        panel = VNApp::InstanceManager()->Instantiate(Resources::LoadTemplate(TemplatePath));
        VNApp::InstanceManager()->DontDestroyOnLoad(panel);
    }
    panel.SetActive(true);
    // HideQAToolsContainer switches off only the container, so activating the panel alone would
    // bring it back empty.
    if (auto* tool = panel.GetInChildren<QAPanelsTool>(Search::IncludeInactive); tool && tool->qaToolsContainer)
        tool->qaToolsContainer.SetActive(true);
}

std::string QAPanelsTool::TabLabel(std::string_view toolName)
{
    // The lookbehind keeps the small letter out of the match: "ServerCheat" becomes "Server
    // Cheat", while "HTTPTool" stays whole because its second word follows a capital.
    static const QRegularExpression lowerThenCapital("(?<=[a-z])([A-Z])");
    QString label = QString::fromUtf8(toolName.data(), qsizetype(toolName.size()));
    if (label.startsWith("QA"))
        label.remove(0, 2);
    return label.replace(lowerThenCapital, " \\1").toStdString();
}

void QAPanelsTool::HideQAToolsContainer()
{
    qaToolsContainer.SetActive(false);
}

void QAPanelsTool::Start()
{
    for (Template* toolTemplate : qaTools) {
        const SceneObject tool = Instantiate(toolTemplate, qaToolsPanel);
        auto* tab = Instantiate<Toggle>(qaTabsPrefab, qaTabsPanel,
                                        {{"caption", QString::fromStdString(TabLabel(tool.Name()))}});
        const bool isFirst = tabs.empty();
        tabs.emplace_back(tab);
        tab->SetOnWithoutNotify(isFirst);
        tool.SetActive(isFirst);
        tab->OnValueChanged.Add(this, [this, tab, tool](bool isOn) { OnTabChanged(tab, tool, isOn); });
    }
}

void QAPanelsTool::OnTabChanged(Toggle* tab, SceneObject tool, bool isOn)
{
    if (!isOn) {
        // As in a group of tabs, the one that is shown cannot be switched off but by another.
        const bool anotherIsOn = std::ranges::any_of(tabs, [tab](Toggle* each) { return each != tab && each->IsOn(); });
        if (!anotherIsOn)
            return tab->SetOnWithoutNotify(true);
        return tool.SetActive(false);
    }
    tool.SetActive(true);
    // Each SetOn(false) comes back to this method for the other tab; this tab is on by then, so
    // the other tool is hidden instead of being switched on again.
    for (Toggle* other : tabs) {
        if (other != tab && other->IsOn())
            other->SetOn(false);
    }
}

} // namespace Zarvex
