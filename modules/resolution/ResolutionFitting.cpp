/*
 * Fits sprites, scales, the camera, grid cells and meshes to the screen or a viewport when their
 * components start. CameraResizer also leaves itself and an event in state shared for the run, so
 * that others can find the camera fitted last and hear of a fit. CentralizeTextureMesh repeats its
 * work at each update.
 */
#include "modules/resolution/ResolutionFitting.h"

#include "engine/core/RunState.h"
#include "engine/sprites/Renderer.h"
#include "framework/utilities/Extensions.h"
#include "modules/resolution/ScreenPixels.h"

namespace VNCore {

namespace {

struct FittedCameras {
    QPointer<CameraResizer> latest;
    Event<> adjusted;
};

} // namespace

void ChangeSpriteByResolution::Start()
{
    auto* renderer = Extensions::ThrowIfNull(Get<SpriteRenderer>(), "spriteRenderer");
    // An image 2000 or more pixels away is never taken, and of two equally near ones the first
    // stays. For a screen 960 high, 800 (160 away) beats 1136 (176 away).
    int bestDistance = 2000;
    for (const ImageByResolution* entry : images) {
        const int distance = std::abs(entry->resolution - ScreenPixels::Height());
        if (entry->aspectRatio > ScreenPixels::Aspect() - epsilon && distance < bestDistance) {
            renderer->SetSprite(Sprite::Load(entry->image.toStdString()));
            bestDistance = distance;
        }
    }

    if (const Sprite& shown = renderer->GetSprite()) {
        // The orthographic size is half the view's height, hence 4 for twice the view: size 3 and
        // a sprite 2 high give scale 6, so 12 against 6.
        const float scale = 4 * sceneCamera->OrthographicSize() / float(shown.size.height());
        Object().SetLocalScale({scale, scale, 0});
    }
}

void AdjustScaleByResolution::Start()
{
    const float share = float(ScreenPixels::Height()) / targetResolution;
    // The comparisons are strict: with a target of 2272, height 1137 gives 0.25, 1136 is exactly
    // half and gives 0.5, and 568 is exactly a quarter and gives 1.
    const float stepped = share > 0.5f ? 0.25f : share > 0.25f ? 0.5f : 1;
    Object().SetLocalScale(QVector3D(1, 1, 1) * (linear ? share : stepped));
}

CameraResizer* CameraResizer::instance()
{
    return RunState<FittedCameras>().latest;
}

Event<>& CameraResizer::OnCameraAdjusted()
{
    return RunState<FittedCameras>().adjusted;
}

void CameraResizer::AdjustCameraSize()
{
    constexpr float Epsilon = 1.2e-7f;

    RunState<FittedCameras>().latest = this;
    fittedAspect = ScreenPixels::Aspect();
    sizeBefore = Extensions::ThrowIfNull(camera(), "camera")->OrthographicSize();
    // The width limit wins on wide screens: aspect 0.75 allows 1.905064 / 0.75 = 2.54, less than
    // the target of 2.844883.
    if (const float size = std::min(maxCameraWidth / fittedAspect, targetCameraSize);
        std::abs(size - sizeBefore) > Epsilon)
        camera()->SetOrthographicSize(size);
    // Raised even when the size was already right.
    OnCameraAdjusted().Raise();
}

void CorrectGridCellByResolution::Start()
{
    QSizeF cell = Object().Property("cellSize").toSizeF();
    if (xViewPortPercentage != 0)
        cell.setWidth(viewport->width() * xViewPortPercentage);
    if (yViewPortPercentage != 0)
        cell.setHeight(viewport->height() * yViewPortPercentage);
    Object().SetProperty("cellSize", cell);
}

void CentralizeTextureMesh::Update()
{
    const QVector3D half = Extensions::ThrowIfNull(Get<MeshRenderer>(), "meshRenderer")->WorldBounds().Size() / 2;
    // A scale of 0 would mean dividing by zero, so the mesh then stays where it is.
    if (const QVector3D scale = Object().WorldScale(); scale.x() != 0 && scale.y() != 0)
        Object().SetLocalPosition({-half.x() / scale.x(), half.y() / scale.y(), 0});
}

} // namespace VNCore
