#pragma once

#include "ads/mediation/AdLocation.h"
#include "ads/networks/NetworkNamespaces.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace VNCore::Ads {

/// The dummy network's pop-up: counts down, and then waits to be closed.
class RewardedDummyAd : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* popup MEMBER popup REQUIRED)
    Q_PROPERTY(Engine::Label* timeRemaining MEMBER timeRemaining REQUIRED)
    Q_PROPERTY(Engine::Picture* progressBar MEMBER progressBar REQUIRED)
    Q_PROPERTY(float adTime MEMBER adTime)

public:
    /// Calls back with whether the countdown had run out before the close.
    Task<> Show(AdLocation location, std::function<void(const AdLocation&, bool)> callback);
    Q_INVOKABLE void CloseVideo() { buttonClicked = true; }

private:
    SceneObject popup;
    QPointer<Label> timeRemaining;
    QPointer<Picture> progressBar;
    float adTime = 5;
    bool buttonClicked = false;
};

} // namespace VNCore::Ads
