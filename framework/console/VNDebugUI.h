#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "framework/logging/LogRecord.h"

#include <functional>

namespace VNCore {

/// The debug console: the latest log lines and their filters, the build's settings, the game's tools and a crash
/// button.
class VNDebugUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* debugUiButton MEMBER debugUiButton REQUIRED)
    /// In the order of Panel.
    Q_PROPERTY(QQmlListProperty<QQuickItem> panels READ panels)
    Q_PROPERTY(Engine::ScrollList* textContainer MEMBER textContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* lineTemplate MEMBER lineTemplate REQUIRED)
    Q_PROPERTY(Engine::Label* buildInfoText MEMBER buildInfoText REQUIRED)
    Q_PROPERTY(Engine::Label* adsConfigText MEMBER adsConfigText REQUIRED)
    Q_PROPERTY(Engine::Label* adsConfigParsedText MEMBER adsConfigParsedText REQUIRED)
    /// From Verbose to Critical.
    Q_PROPERTY(QQmlListProperty<Engine::Button> logLevelButtons READ logLevelButtons)
    Q_PROPERTY(Engine::Toggle* togShouldSendToRemote MEMBER togShouldSendToRemote REQUIRED)
    Q_PROPERTY(Engine::Toggle* togSrcTypeAll MEMBER togSrcTypeAll REQUIRED)
    Q_PROPERTY(QObject* layout MEMBER layout REQUIRED)
    Q_PROPERTY(QQmlComponent* toggleTemplate MEMBER toggleTemplate REQUIRED)
    Q_PROPERTY(QObject* toolContainer MEMBER toolContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* toolTemplate MEMBER toolTemplate REQUIRED)
    Q_PROPERTY(Engine::Button* crashButton MEMBER crashButton REQUIRED)

public:
    /// Asks for a redraw, if there is a console.
    static void RefreshLogs();
    static void SetAdsConfig(std::string configString);
    static void SetAdsParsedConfig(std::string config);
    /// Writes the build's settings into their panel, if there is a console.
    static void SetBuildInfo();
    /// Gives the console, now or once there is one, a button that closes it and runs the action.
    /// It takes the place of an earlier tool with that caption; the button's name is "tool" and the caption.
    static void AddTool(const std::string& caption, std::function<void()> action);

    Q_INVOKABLE void OnPressShowLogs();
    Q_INVOKABLE void OnPressConfigLogs();
    Q_INVOKABLE void OnPressShowBuildInfo();
    Q_INVOKABLE void OnPressShowAdsConfig();
    Q_INVOKABLE void OnPressShowAdsConfigParsed();
    Q_INVOKABLE void OnPressClearLogs();

    /// Hides the console for good.
    void DestroyDebug();
    static void ForceCrash();

private:
    enum Panel { Logs, LogsConfig, BuildInfo, AdsConfig, AdsConfigParsed };

    void Awake() override;
    void Start() override;
    void Update() override;

    void CreateLineEntries();
    void CreateSourceToggles();
    void CreateToolButton(const std::string& caption);
    void ShowPanel(Panel panel);
    void Redraw();
    void ChangeLogLevel(LogLevel level);
    void OnChangeToggleSrcTypeAll(bool isOn);
    void OnChangeToggleSrcType();
    void OnReleaseDebugButton();
    void OnReleaseCrashButton();

    QPointer<Button> debugUiButton;
    SceneList<QQuickItem> panels{this};
    QPointer<ScrollList> textContainer;
    QPointer<Template> lineTemplate;
    QPointer<Label> buildInfoText;
    QPointer<Label> adsConfigText;
    QPointer<Label> adsConfigParsedText;
    SceneList<Button> logLevelButtons{this};
    QPointer<Toggle> togShouldSendToRemote;
    QPointer<Toggle> togSrcTypeAll;
    SceneObject layout;
    QPointer<Template> toggleTemplate;
    SceneObject toolContainer;
    QPointer<Template> toolTemplate;
    QPointer<Button> crashButton;

    /// The newest line's entry comes first.
    std::vector<QPointer<Label>> debugLogsText;
    std::vector<std::pair<SourceTypes, QPointer<Toggle>>> srcTypesToggles;
    bool dirty = false;
    double pressedTime = 0;
    double crashButtonPressTime = 0;
};

/// Tells when the panel that it sits on comes and goes.
class VNDebugUILogs : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// True when the panel is shown.
    static Event<bool>& DebugUILogsStatusEvent();

private:
    void OnEnable() override { DebugUILogsStatusEvent().Raise(true); }
    void OnDisable() override { DebugUILogsStatusEvent().Raise(false); }
};

} // namespace VNCore
