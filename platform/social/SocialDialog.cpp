/*
 * Shows a list of accounts and hands the player's choice to the awaiting caller. Both ways in
 * refuse an empty list and then go through Ask, which builds the dialog, adds a row for each
 * account and returns the task that Close resolves later. Clicks on rows change the chosen ids
 * through Choose, by the rule of the current Choice. The result is a list of ids, or nullopt when
 * the player cancels.
 */
#include "platform/social/SocialDialog.h"

#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Resources.h"
#include "engine/net/Http.h"

namespace Platform {

/// The login dialog shows a face only while it is quick to come.
constexpr double PictureTimeoutSeconds = 15;

static QVariantMap TextsInDeviceLanguage()
{
    const Json languages = Resources::LoadJson("Localization/General/social_dialog").value();
    // The fallback is looked up even when the device's language is found, so the table must always
    // hold "English".
    const Json table = languages.value(Device::SystemLanguage(), languages.at("English"));

    QVariantMap texts;
    for (const auto& [key, text] : table.items())
        texts[QString::fromStdString(key)] = QString::fromStdString(text);
    return texts;
}

Task<SocialDialog::Answer> SocialDialog::AskForLogin(const std::vector<SocialAccount>& accounts)
{
    if (accounts.empty())
        throw std::runtime_error("There is no account to log in with");
    return Ask(accounts, Choice::One, {{"texts", TextsInDeviceLanguage()}});
}

Task<SocialDialog::Answer> SocialDialog::AskForRecipients(const std::vector<SocialAccount>& friends, Choice choice,
                                                          const std::string& title, const std::string& message)
{
    if (friends.empty())
        throw std::runtime_error("There is no friend to send the request to");
    return Ask(friends, choice,
               {{"texts", TextsInDeviceLanguage()},
                {"isRequest", true},
                {"title", QString::fromStdString(title)},
                {"message", QString::fromStdString(message)}});
}

Task<SocialDialog::Answer> SocialDialog::Ask(const std::vector<SocialAccount>& accounts, Choice choice,
                                             const QVariantMap& looks)
{
    auto* dialog = Instantiate<SocialDialog>(Resources::LoadTemplate("Social/AccountDialog"), {}, looks);
    dialog->Object().KeepAcrossLoads();
    // Must be set before the loop, since Choose goes by it.
    dialog->choice = choice;
    for (const SocialAccount& account : accounts) {
        dialog->AddAccount(account);
        // Of accounts A, B and C, One starts with A chosen, All with the three of them and Several
        // with none.
        if (choice == Choice::All || (choice == Choice::One && dialog->chosenIds.isEmpty()))
            dialog->Choose(account.id);
    }
    return dialog->answer;
}

void SocialDialog::Awake()
{
    confirmButton->OnClick.Add(this, [this] { Close(true); });
    cancelButton->OnClick.Add(this, [this] { Close(false); });
}

void SocialDialog::Update()
{
    // The back key counts as cancelling.
    if (Input::KeyWentDown(Input::BackKey))
        Close(false);
}

void SocialDialog::AddAccount(const SocialAccount& account)
{
    auto* row = Instantiate<Button>(
        accountTemplate, accountList,
        {{"accountId", QString::fromStdString(account.id)}, {"accountName", QString::fromStdString(account.name)}});
    // The id is captured by value because a click comes long after the caller's list may have
    // gone.
    row->OnClick.Add(this, [this, id = account.id] { Choose(id); });
    // Not awaited, so the rows appear at once and each picture follows when it arrives.
    ShowPicture(row->Object().FindChild("accountPicture").Get<Picture>(), account.pictureUrl);
}

Task<> SocialDialog::ShowPicture(QPointer<Picture> picture, std::string url)
{
    const HttpResponse response = co_await Http::Send({.url = url, .timeout = PictureTimeoutSeconds});
    // The row may be destroyed while the download runs; the QPointer is then null and the image is
    // dropped.
    if (const Image image = Image::Decode(response.body); image && picture)
        picture->SetImage(image);
}

// With Several a second click on an id takes it out again, while with All it changes nothing.
void SocialDialog::Choose(const std::string& accountId)
{
    const QString id = QString::fromStdString(accountId);
    if (choice == Choice::One)
        chosenIds = {id};
    else if (!chosenIds.contains(id))
        chosenIds.append(id);
    else if (choice == Choice::Several)
        chosenIds.removeOne(id);
    Q_EMIT chosenIdsChanged();
}

void SocialDialog::Close(bool isConfirmed)
{
    std::vector<std::string> ids;
    for (const QString& id : chosenIds)
        ids.push_back(id.toStdString());

    Object().Destroy();
    // Confirming with nothing chosen would give an empty list, which differs from the nullopt of
    // cancelling.
    answer.Resolve(isConfirmed ? Answer(ids) : std::nullopt);
}

} // namespace Platform
