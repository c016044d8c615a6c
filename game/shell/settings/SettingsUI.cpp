/*
 * Runs the settings screen. Start fills the controls from the stored state and connects them;
 * after that, presses go to the audio, notification, privacy and language code, and Close takes
 * the scene away.
 */
#include "game/shell/settings/SettingsUI.h"

#include "game/shell/notifications/LocalNotificationController.h"
#include "game/shell/settings/AudioSettingsService.h"
#include "game/shell/settings/LanguageSelector.h"
#include "modules/VNApp.h"
#include "modules/localization/Localization.h"
#include "modules/privacy/IPrivacyPolicy.h"

namespace Zarvex {

void SettingsUI::Start()
{
    SetUpLanguage();
    SetUpSwitches();
    privacyPolicyTextButton->OnClick.Add([] { VNApp::PrivacyPolicy()->OpenPrivacyPolicy(); });
    termsOfServiceButton->OnClick.Add([] { VNApp::PrivacyPolicy()->OpenTermsOfService(); });
    closeButton->OnClick.Add(this, &SettingsUI::Close);
    animator->SetTrigger("Show");
}

void SettingsUI::SetUpLanguage()
{
    languageSelectedLabel->SetText(LanguageSelector::GetCurrentLanguage());
    nextLanguageButton->OnClick.Add(this, [this] { StepLanguage(1); });
    previousLanguageButton->OnClick.Add(this, [this] { StepLanguage(-1); });
}

void SettingsUI::SetUpSwitches()
{
    const auto audioSettings = GameServices::GetService<IAudioSettingsService>();
    // Set before the handler is attached, since a notification from this call would otherwise flip
    // the stored switch.
    musicToggleButton->SetOn(!audioSettings->GetAudioState());
    // The handler ignores the toggle's own value and flips the stored one, so the two agree only
    // because they start in step.
    musicToggleButton->OnValueChanged.Add([audioSettings] { audioSettings->ToggleAudio(); });

    const auto notifications = GameServices::GetService<LocalNotificationController>();
    notificationsToggleButton->SetOn(!notifications->IsLocalNotificationAllowed());
    notificationsToggleButton->OnValueChanged.Add([notifications](bool areOff) {
        if (areOff)
            notifications->DisableNotifications();
        else
            notifications->EnableNotifications();
    });
}

void SettingsUI::StepLanguage(int increment)
{
    const std::vector<std::string> languages = Localization::Languages();
    // A current language that is not in the list gives the list's size as index; a step forward
    // then wraps to the first entry, and a step back lands on the last.
    const int index = int(std::ranges::find(languages, Localization::CurrentLanguage()) - languages.begin());
    languageSelectedLabel->SetText(LanguageSelector::OnLanguageSelectorChanged(increment, index, languages));
}

Task<> SettingsUI::Close()
{
    animator->SetTrigger("Exit");
    // The scene has to outlast its exit animation, or the screen would vanish at once.
    co_await Seconds(exitAnimationTime);
    Scenes::Remove(SceneName);
}

} // namespace Zarvex
