#pragma once

#include "engine/world/Camera.h"
#include "framework/VNCore.h"

namespace VNCore {

/// A sprite that was drawn for one screen.
class ImageByResolution : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The screen's height in pixels.
    Q_PROPERTY(int resolution MEMBER resolution)
    /// A resource's path.
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(float scaleFactor MEMBER scaleFactor)
    Q_PROPERTY(float aspectRatio MEMBER aspectRatio)

public:
    int resolution = 0;
    QString image;
    float scaleFactor = 1;
    float aspectRatio = 0;
};

/// Shows, of the images that are wide enough, the one nearest to the screen's height, twice as high as the view.
class ChangeSpriteByResolution : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<VNCore::ImageByResolution> images READ images)
    Q_PROPERTY(Engine::Camera* sceneCamera MEMBER sceneCamera REQUIRED)
    Q_PROPERTY(float epsilon MEMBER epsilon)

    void Start() override;

    SceneList<ImageByResolution> images{this};
    QPointer<Camera> sceneCamera;
    float epsilon = 1.2e-7f;
};

/// Scales its object with the screen's height, or else against the size of that screen's sprite variant.
class AdjustScaleByResolution : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float targetResolution MEMBER targetResolution)
    Q_PROPERTY(bool linear MEMBER linear)

    void Start() override;

    float targetResolution = 2272;
    bool linear = false;
};

/// Gives an orthographic camera its target size, unless it would then see too wide.
class CameraResizer : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Half the height and half the width, in world units.
    Q_PROPERTY(float targetCameraSize MEMBER targetCameraSize)
    Q_PROPERTY(float maxCameraWidth MEMBER maxCameraWidth)

public:
    /// The one that was fitted last.
    static CameraResizer* instance();
    static Event<>& OnCameraAdjusted();

    void AdjustCameraSize();

    Camera* camera() const { return Get<Camera>(); }
    /// As they were before the last fit.
    float aspectRatio() const { return fittedAspect; }
    float cameraSize() const { return sizeBefore; }
    float cameraWidth() const { return sizeBefore * fittedAspect; }

private:
    void Start() override { AdjustCameraSize(); }

    float targetCameraSize = 2.844883f;
    float maxCameraWidth = 1.905064f;
    float fittedAspect = 0;
    float sizeBefore = 0;
};

/// Sizes the cells of its CellGrid as shares of a viewport. A share of 0 leaves that side alone.
class CorrectGridCellByResolution : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* viewport MEMBER viewport REQUIRED)
    Q_PROPERTY(double xViewPortPercentage MEMBER xViewPortPercentage)
    Q_PROPERTY(double yViewPortPercentage MEMBER yViewPortPercentage)

    void Start() override;

    QPointer<QQuickItem> viewport;
    double xViewPortPercentage = 0;
    double yViewPortPercentage = 0;
};

/// Centres on its parent a mesh whose origin is its top left corner.
class CentralizeTextureMesh : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    void Start() override { Update(); }
    void Update() override;
};

/// Pixels for each unit, as a straight line over a range of resolutions.
struct PerfectOverride {
    float GetReferenceOrthographicSize(int currentResolution) const
    {
        const float share = float(currentResolution - minReferenceOrthographicSize) /
                            float(maxReferenceOrthographicSize - minReferenceOrthographicSize);
        return minPPU + (maxPPU - minPPU) * share;
    }

    int maxReferenceOrthographicSize = 0;
    int minReferenceOrthographicSize = 0;
    float minPPU = 100;
    float maxPPU = 200;
};

} // namespace VNCore
