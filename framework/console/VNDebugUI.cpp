/*
 * Runs the debug console and connects its controls to the log configuration. What the game hands
 * over, such as tools and ads texts, is kept in the run's shared state, so it can arrive before
 * the console exists. New log lines only mark the console as dirty, and Update redraws at most
 * once a frame while the log panel is visible. Changes to the level or the filter go straight to
 * LogConfig. The crash and hide actions depend on how long a button was held, measured when it is
 * released.
 */
#include "framework/console/VNDebugUI.h"

#include "framework/app/BuildConfig.h"
#include "framework/console/DebugLogConfig.h"
#include "framework/logging/LogConfig.h"
#include "framework/logging/LogManagement.h"
#include "framework/utilities/Extensions.h"
#include "platform/crashes/CrashReporter.h"

namespace VNCore {
namespace {

// Both the number of line labels and the most records fetched for a redraw, so no fetched record
// lacks a label.
constexpr int LOG_COUNT = 200;
constexpr double CRASH_PRESS_TIME = 3;
constexpr double HidePressTime = 2;

struct Console {
    QPointer<VNDebugUI> instance;
    std::string adsConfig;
    std::string adsConfigParsed;
    std::map<std::string, std::function<void()>> tools;
    Event<bool> logsStatus;
};

Console& Shared()
{
    return RunState<Console>();
}

/// Tab stops are too wide for a phone.
void ShowDocument(Label* label, const std::string& text)
{
    label->SetText(QString::fromStdString(text).replace('\t', "    ").toStdString());
}

} // namespace

void VNDebugUI::RefreshLogs()
{
    if (VNDebugUI* console = Shared().instance)
        console->dirty = true;
}

void VNDebugUI::SetAdsConfig(std::string configString)
{
    // Only stored. The label is filled when its panel is opened, so a panel already on screen
    // keeps the earlier text.
    Shared().adsConfig = std::move(configString);
}

void VNDebugUI::SetAdsParsedConfig(std::string config)
{
    Shared().adsConfigParsed = std::move(config);
}

void VNDebugUI::SetBuildInfo()
{
    if (const VNDebugUI* console = Shared().instance)
        ShowDocument(console->buildInfoText, BuildConfig::Get().ToString());
}

void VNDebugUI::AddTool(const std::string& caption, std::function<void()> action)
{
    // The flag is true only for a new caption. A replaced tool needs no second button, because the
    // existing one looks up its action by caption when clicked.
    const bool isNew = Shared().tools.insert_or_assign(caption, std::move(action)).second;
    if (isNew && Shared().instance)
        Shared().instance->CreateToolButton(caption);
}

void VNDebugUI::Awake()
{
    Shared().instance = this;
    VNDebug::RefreshRequested().Add(this, RefreshLogs);

    debugUiButton->Object().SetProperty("corner",
                                        QString::fromStdString(EnumName(DebugLogConfig::Get().AnchorPosition)));
    debugUiButton->OnPointerDown.Add(this, [this] { pressedTime = Time::Unscaled(); });
    debugUiButton->OnPointerUp.Add(this, &VNDebugUI::OnReleaseDebugButton);
    crashButton->OnPointerDown.Add(this, [this] { crashButtonPressTime = Time::Unscaled(); });
    crashButton->OnPointerUp.Add(this, &VNDebugUI::OnReleaseCrashButton);
    togShouldSendToRemote->OnValueChanged.Add(this, LogConfig::SetShouldSendLogToRemote);
    // The index is cast to a LogLevel, so the buttons must be listed in the order of that enum.
    for (int level = 0; level < logLevelButtons.size(); ++level)
        logLevelButtons[level]->OnClick.Add(this, [this, level] { ChangeLogLevel(LogLevel(level)); });

    CreateLineEntries();
    CreateSourceToggles();
    // These tools were added before there was a console; AddTool creates the buttons of later ones
    // itself.
    for (const auto& [caption, action] : Shared().tools)
        CreateToolButton(caption);
}

void VNDebugUI::Start()
{
    SetBuildInfo();
    OnPressShowLogs();
}

void VNDebugUI::Update()
{
    // Visibility is tested first, so that a hidden panel leaves the flag set and the redraw
    // happens once the panel is back.
    if (panels[Logs]->isVisible() && std::exchange(dirty, false))
        Redraw();

    // Fills the button as it is held: 1.5 of the 3 seconds give 0.5. Letting go empties it again.
    const double heldFor = crashButton->IsPressed() ? Time::Unscaled() - crashButtonPressTime : 0;
    crashButton->Object().SetProperty("fill", std::min(heldFor / CRASH_PRESS_TIME, 1.0));
}

void VNDebugUI::CreateLineEntries()
{
    // Counts down so that the first label is Log199, which Redraw gives the newest line.
    for (int index = LOG_COUNT - 1; index >= 0; --index) {
        Label* entry = debugLogsText.emplace_back(Instantiate<Label>(lineTemplate, textContainer->Content()));
        entry->Object().SetName(fmt::format("Log{}", index));
    }
}

void VNDebugUI::CreateSourceToggles()
{
    togSrcTypeAll->OnValueChanged.Add(this, &VNDebugUI::OnChangeToggleSrcTypeAll);
    for (const auto& [type, name] : NamesOf(SourceTypes()).members) {
        if (type == SourceTypes::All)
            continue;
        auto* toggle = Instantiate<Toggle>(toggleTemplate, layout, {{"caption", QString::fromUtf8(name)}});
        toggle->OnValueChanged.Add(this, &VNDebugUI::OnChangeToggleSrcType);
        srcTypesToggles.emplace_back(type, toggle);
    }
}

void VNDebugUI::CreateToolButton(const std::string& caption)
{
    auto* button = Instantiate<Button>(toolTemplate, toolContainer, {{"text", QString::fromStdString(caption)}});
    // Runs a copy of the action, so that an action which replaces its own tool does not destroy
    // the function being executed.
    button->OnClick.Add(this, [caption] { std::function(Shared().tools.at(caption))(); });
}

void VNDebugUI::ShowPanel(Panel panel)
{
    for (QQuickItem* each : panels)
        SceneObject(each).SetActive(each == panels[panel]);
}

void VNDebugUI::OnPressShowLogs()
{
    ShowPanel(Logs);
    RefreshLogs();
}

void VNDebugUI::OnPressConfigLogs()
{
    const LogSettings settings = LogConfig::Get();
    // The toggles are set silently here and below, since their handlers would write a filter back
    // to LogConfig while the panel is only being filled.
    togShouldSendToRemote->SetOnWithoutNotify(settings.ShouldSendToDatadog);
    togSrcTypeAll->SetOnWithoutNotify(LogConfig::Shows(settings.LevelOfLog, SourceTypes::All));
    for (const auto& [type, toggle] : srcTypesToggles)
        toggle->SetOnWithoutNotify(LogConfig::Shows(settings.LevelOfLog, type));
    ChangeLogLevel(settings.LevelOfLog);
    ShowPanel(LogsConfig);
}

void VNDebugUI::OnPressShowBuildInfo()
{
    ShowPanel(BuildInfo);
}

void VNDebugUI::OnPressShowAdsConfig()
{
    ShowDocument(adsConfigText, Shared().adsConfig);
    ShowPanel(AdsConfig);
}

void VNDebugUI::OnPressShowAdsConfigParsed()
{
    ShowDocument(adsConfigParsedText, Shared().adsConfigParsed);
    ShowPanel(AdsConfigParsed);
}

void VNDebugUI::OnPressClearLogs()
{
    LogManagement::ResetLogs();
    Redraw();
}

void VNDebugUI::Redraw()
{
    // The newest record is at the back. With two records, Log199 gets the newer, Log198 the older,
    // and the remaining labels are emptied, which clears lines left from an earlier redraw.
    std::vector<LogRecord> records = LogManagement::GetVisibleRecords(LOG_COUNT);
    for (Label* entry : debugLogsText) {
        entry->SetText(records.empty() ? "" : records.back().Line());
        if (records.empty())
            continue;
        // Qt would take the first two of eight digits as the opacity.
        entry->SetColor(QString::fromStdString(records.back().LineColor()).left(7));
        records.pop_back();
    }
}

void VNDebugUI::ChangeLogLevel(LogLevel level)
{
    // Lights the chosen level and those above it: for index 1, button 0 is dark and the others are
    // lit.
    for (int i = 0; i < logLevelButtons.size(); ++i)
        logLevelButtons[i]->Object().SetProperty("lit", LogLevel(i) >= level);
    LogConfig::SetLevelOfLog(level);
    Redraw();
}

void VNDebugUI::OnChangeToggleSrcTypeAll(bool isOn)
{
    if (!isOn)
        return LogConfig::RemoveSrcTypeToSourceTypeFilter({SourceTypes::All});

    // Notifying would run OnChangeToggleSrcType for the toggles that change, and each run would
    // set the filter anew.
    for (const auto& [type, toggle] : srcTypesToggles)
        toggle->SetOnWithoutNotify(true);
    LogConfig::SetSourceTypeFilter({SourceTypes::All});
}

void VNDebugUI::OnChangeToggleSrcType()
{
    // The filter is rebuilt from the state of the toggles, so it does not matter which one
    // changed.
    std::vector<SourceTypes> chosen;
    for (const auto& [type, toggle] : srcTypesToggles) {
        if (toggle->IsOn())
            chosen.push_back(type);
    }

    const bool areAllOn = chosen.size() == srcTypesToggles.size();
    togSrcTypeAll->SetOnWithoutNotify(areAllOn);
    // A full selection is stored as the single entry All. Switching one of seven types off stores
    // the other six instead.
    LogConfig::SetSourceTypeFilter(areAllOn ? std::vector{SourceTypes::All} : chosen);
}

void VNDebugUI::OnReleaseDebugButton()
{
    // Decided on release, so holding the button longer does nothing until it is let go.
    if (Time::Unscaled() - pressedTime > HidePressTime)
        DestroyDebug();
}

void VNDebugUI::OnReleaseCrashButton()
{
    Extensions::Log(this, "Crash button released.");
    if (Time::Unscaled() - crashButtonPressTime > CRASH_PRESS_TIME) {
        Extensions::Log(this, "Triggering forced crash.");
        ForceCrash();
    }
}

void VNDebugUI::DestroyDebug()
{
    Object().SetActive(false);
    // The object is only deactivated, so the pointer would not clear by itself. Once it is null,
    // RefreshLogs, SetBuildInfo and AddTool act as if there were no console.
    Shared().instance = nullptr;
}

void VNDebugUI::ForceCrash()
{
    Platform::Sdk<Platform::CrashReporter>().ForceCrash();
}

Event<bool>& VNDebugUILogs::DebugUILogsStatusEvent()
{
    return Shared().logsStatus;
}

} // namespace VNCore
