#pragma once

#include "engine/widgets/Button.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// The testers' panel: one tab for each of its tools, of which one is shown at a time.
class QAPanelsTool : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Holds the tabs, which switch one another off.
    Q_PROPERTY(QObject* qaTabsPanel MEMBER qaTabsPanel REQUIRED)
    /// A toggle with a "caption".
    Q_PROPERTY(QQmlComponent* qaTabsPrefab MEMBER qaTabsPrefab REQUIRED)
    Q_PROPERTY(QObject* qaToolsPanel MEMBER qaToolsPanel REQUIRED)
    /// In the order of the tabs; each copy's name gives its tab's caption.
    Q_PROPERTY(QQmlListProperty<QQmlComponent> qaTools READ qaTools)
    Q_PROPERTY(QObject* qaToolsContainer MEMBER qaToolsContainer REQUIRED)

public:
    /// The resource that holds the panel.
    static constexpr auto TemplatePath = "QAPanel";

    /// Shows the panel, which is made on first use and kept across scene loads.
    static void Open();
    /// A tool's name without its leading "QA", with a space before each capital that follows a small letter.
    static std::string TabLabel(std::string_view toolName);

    Q_INVOKABLE void HideQAToolsContainer();

private:
    void Start() override;
    void OnTabChanged(Toggle* tab, SceneObject tool, bool isOn);

    SceneObject qaTabsPanel;
    QPointer<Template> qaTabsPrefab;
    SceneObject qaToolsPanel;
    SceneList<Template> qaTools{this};
    SceneObject qaToolsContainer;

    std::vector<QPointer<Toggle>> tabs;
};

/// Marks the object that loads the tools; it does nothing of its own.
class QAToolsLoader : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Zarvex
