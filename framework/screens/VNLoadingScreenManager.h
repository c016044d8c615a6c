#pragma once

#include "framework/VNCore.h"

namespace VNCore {

/// Base of what is shown while a scene loads. It sits on the root of its template.
class LoadingScreenBase : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Show() {}
    virtual void Hide();
};

/// Loads scenes behind one shared loading screen, which stays up for a minimum of game time.
///
/// A null template means the manager's default. Where no scene declares a manager, one is made in the main scene, and
/// so ends, together with its screen, when the load replaces that scene.
class VNLoadingScreenManager : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* defaultLoadingScreen MEMBER defaultLoadingScreen)

public:
    /// These yield the screen that is shown; null for a bad scene or without any template.
    static LoadingScreenBase* LoadScene(const std::string& targetSceneName, Template* screen, float minWaitTime);
    static LoadingScreenBase* LoadScene(int sceneIndex, Template* screen, float minWaitTime);
    /// Shows a screen without a load; with no time given, until ForceFinish.
    static LoadingScreenBase* WaitScreen(float minWaitTime, Template* screen);
    /// Ends the current minimum wait. Ignored while no screen is shown.
    static void ForceFinish(bool value);

private:
    void Awake() override;
    void OnDestroy() override;

    static VNLoadingScreenManager& Showing(Template* screen);
    Task<> RunLoad(SceneOperation load, float minWaitTime, std::string finishedMessage);
    Task<> RunWait(float minWaitTime);
    Task<> MinimumWait(float time);
    void Finish();

    QPointer<Template> defaultLoadingScreen;
    QPointer<LoadingScreenBase> instantiatedScreen;
    std::vector<SceneOperation> loads;
    int runningWaits = 0;
    bool forceFinished = false;
};

} // namespace VNCore
