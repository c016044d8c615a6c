#pragma once

#include "ads/mediation/AdsNamespaces.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

#include <functional>

namespace VNCore::Ads::Native {

/// The words of a native ad.
struct NativeAdTexts {
    std::string title;
    std::string socialContext;
    std::string body;
    std::string sponsored;
    std::string callToAction;
    std::string adChoices;
};

/// The view that a native ad is shown in. It needs a title, a button, the ad-choices mark and one of the pictures.
class NativeAdObject : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* title MEMBER Title REQUIRED)
    Q_PROPERTY(Engine::Label* socialContext MEMBER SocialContext)
    Q_PROPERTY(Engine::Label* body MEMBER Body)
    Q_PROPERTY(Engine::Label* sponsored MEMBER Sponsored)
    Q_PROPERTY(Engine::Label* callToAction MEMBER CallToAction)
    Q_PROPERTY(Engine::Picture* iconImage MEMBER IconImage)
    Q_PROPERTY(Engine::Picture* mediaView MEMBER MediaView)
    Q_PROPERTY(Engine::Button* callToActionButton MEMBER CallToActionButton REQUIRED)
    Q_PROPERTY(Engine::Picture* adChoicesImage MEMBER AdChoicesImage REQUIRED)
    Q_PROPERTY(Engine::Label* adChoicesText MEMBER AdChoicesText)
    Q_PROPERTY(QObject* adChoicesCanvasGroup MEMBER AdChoicesCanvasGroup)
    Q_PROPERTY(QString adChoicesLinkURL MEMBER adChoicesLinkURL)
    Q_PROPERTY(QString adChoicesImageURL MEMBER adChoicesImageURL)

public:
    /// Without a destroy callback the earlier one stays.
    void Set(const NativeAdTexts& texts, std::function<void()> onDestroy = {});
    /// Runs the destroy callback, at most once.
    void Dispose();

    QPointer<Label> Title;
    QPointer<Label> SocialContext;
    QPointer<Label> Body;
    QPointer<Label> Sponsored;
    QPointer<Label> CallToAction;
    QPointer<Picture> IconImage;
    QPointer<Picture> MediaView;
    QPointer<Button> CallToActionButton;
    QPointer<Picture> AdChoicesImage;
    QPointer<Label> AdChoicesText;
    SceneObject AdChoicesCanvasGroup;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { Dispose(); }
    void CheckRequiredFields() const;

    std::function<void()> destroyCallback;
    QString adChoicesLinkURL;
    QString adChoicesImageURL;
};

} // namespace VNCore::Ads::Native
