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

/// The social network's login dialog. Like a system dialog it stays above every scene and speaks the device's language.
class SocialLoginDialog : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* socialLoginConfirm MEMBER socialLoginConfirm REQUIRED)
    Q_PROPERTY(Engine::Button* socialLoginCancel MEMBER socialLoginCancel REQUIRED)
    Q_PROPERTY(QObject* accountList MEMBER accountList REQUIRED)
    Q_PROPERTY(QQmlComponent* accountTemplate MEMBER accountTemplate REQUIRED)
    Q_PROPERTY(QString chosenId MEMBER chosenId NOTIFY chosenIdChanged)

public:
    /// Yields the id of the account that the player confirms, or none when they cancel.
    static Task<std::optional<std::string>> Ask(const std::vector<SocialAccount>& accounts);

Q_SIGNALS:
    void chosenIdChanged();

private:
    void Awake() override;
    void Update() override;

    void AddAccount(const SocialAccount& account);
    Task<> ShowPicture(QPointer<Picture> picture, std::string url);
    void Choose(const std::string& accountId);
    void Close(std::optional<std::string> accountId);

    QPointer<Button> socialLoginConfirm;
    QPointer<Button> socialLoginCancel;
    SceneObject accountList;
    QPointer<Template> accountTemplate;
    QString chosenId;
    Promise<std::optional<std::string>> answer;
};

} // namespace Platform
