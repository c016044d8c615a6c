#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "platform/Sdk.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct SocialAccount {
    std::string id;
    std::string name;
    std::string pictureUrl;
};

/// The network's dialog of accounts. Like a system dialog it stays above every scene and speaks the device's language.
class SocialDialog : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* confirmButton MEMBER confirmButton REQUIRED)
    Q_PROPERTY(Engine::Button* cancelButton MEMBER cancelButton REQUIRED)
    Q_PROPERTY(QObject* accountList MEMBER accountList REQUIRED)
    Q_PROPERTY(QQmlComponent* accountTemplate MEMBER accountTemplate REQUIRED)
    Q_PROPERTY(QStringList chosenIds MEMBER chosenIds NOTIFY chosenIdsChanged)

public:
    /// What the player may choose: one account, any number, or nothing but all of them.
    enum class Choice { One, Several, All };
    /// The ids that the player confirms, or none when they cancel.
    using Answer = std::optional<std::vector<std::string>>;

    static Task<Answer> AskForLogin(const std::vector<SocialAccount>& accounts);
    static Task<Answer> AskForRecipients(const std::vector<SocialAccount>& friends, Choice choice,
                                         const std::string& title, const std::string& message);

Q_SIGNALS:
    void chosenIdsChanged();

private:
    static Task<Answer> Ask(const std::vector<SocialAccount>& accounts, Choice choice, const QVariantMap& looks);

    void Awake() override;
    void Update() override;

    void AddAccount(const SocialAccount& account);
    Task<> ShowPicture(QPointer<Picture> picture, std::string url);
    void Choose(const std::string& accountId);
    void Close(bool isConfirmed);

    QPointer<Button> confirmButton;
    QPointer<Button> cancelButton;
    SceneObject accountList;
    QPointer<Template> accountTemplate;
    Choice choice = Choice::One;
    QStringList chosenIds;
    Promise<Answer> answer;
};

} // namespace Platform
