/*
 * Builds the account picker, lets the player change the choice, and settles one promise with the
 * result. Ask makes the dialog, adds a row for each account and hands back the promise that Close
 * later resolves. Rows only move chosenId; the confirm button reads it, while the cancel button
 * and the back key answer with none.
 */
#include "platform/social/SocialLoginDialog.h"

#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Resources.h"
#include "engine/net/Http.h"

namespace Platform {

static QVariantMap TextsInDeviceLanguage()
{
    // The English table is looked up even when the device's language has its own, so the file must
    // hold it in either case.
    const Json languages = Resources::LoadJson("Localization/General/social_login").value();
    const Json table = languages.value(Device::SystemLanguage(), languages.at("English"));

    QVariantMap texts;
    for (const auto& [key, text] : table.items())
        texts[QString::fromStdString(key)] = QString::fromStdString(text);
    return texts;
}

Task<std::optional<std::string>> SocialLoginDialog::Ask(const std::vector<SocialAccount>& accounts)
{
    // Ask is no coroutine, so this leaves the call itself and not the task. The choice of the
    // first account below relies on it.
    if (accounts.empty())
        throw std::runtime_error("There is no account to log in with");

    auto* dialog = Instantiate<SocialLoginDialog>(Resources::LoadTemplate("Social/LoginDialog"), {},
                                                  {{"texts", TextsInDeviceLanguage()}});
    dialog->Object().KeepAcrossLoads();
    for (const SocialAccount& account : accounts)
        dialog->AddAccount(account);
    dialog->Choose(accounts.front().id);
    return dialog->answer;
}

void SocialLoginDialog::Awake()
{
    socialLoginConfirm->OnClick.Add(this, [this] { Close(chosenId.toStdString()); });
    socialLoginCancel->OnClick.Add(this, [this] { Close(std::nullopt); });
}

void SocialLoginDialog::Update()
{
    if (Input::KeyWentDown(Input::BackKey))
        Close(std::nullopt);
}

void SocialLoginDialog::AddAccount(const SocialAccount& account)
{
    auto* row = Instantiate<Button>(
        accountTemplate, accountList,
        {{"accountId", QString::fromStdString(account.id)}, {"accountName", QString::fromStdString(account.name)}});
    // The id is copied into the handler because the account belongs to the caller's list, which
    // may be gone by the click.
    row->OnClick.Add(this, [this, id = account.id] { Choose(id); });
    ShowPicture(row->Object().FindChild("accountPicture").Get<Picture>(), account.pictureUrl);
}

// Runs on after AddAccount returns, hence the parameters by value. The dialog may close during the
// download, which leaves the pointer null, and a body that is no image leaves the picture as it
// was.
Task<> SocialLoginDialog::ShowPicture(QPointer<Picture> picture, std::string url)
{
    const HttpResponse response = co_await Http::Send({.url = url});
    if (const Image image = Image::Decode(response.body); image && picture)
        picture->SetImage(image);
}

void SocialLoginDialog::Choose(const std::string& accountId)
{
    chosenId = QString::fromStdString(accountId);
    Q_EMIT chosenIdChanged();
}

void SocialLoginDialog::Close(std::optional<std::string> accountId)
{
    Object().Destroy();
    answer.Resolve(std::move(accountId));
}

} // namespace Platform
