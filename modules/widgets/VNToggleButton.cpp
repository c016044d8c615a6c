#include "modules/widgets/VNToggleButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "framework/utilities/Extensions.h"

namespace VNCore {

void VNToggleButton::Start()
{
    if (const Picture* picture = targetGraphic.Get<Picture>())
        normalSprite = picture->GetImage();

    Toggle* toggle = Extensions::ThrowIfNull(Get<Toggle>(), "toggle");
    toggle->OnValueChanged.Add(this, &VNToggleButton::ApplyLook);
    toggle->SetOn(defaulValue);
    ApplyLook(toggle->IsOn());
}

void VNToggleButton::ApplyLook(bool isOn)
{
    if (transition == SpriteSwap) {
        Extensions::ThrowIfNull(targetGraphic.Get<Picture>(), "targetGraphic")
            ->SetImage(isOn ? Image::Load(pressedSprite.toStdString()) : normalSprite);
    } else if (transition == ColorTint) {
        targetGraphic.SetProperty("color", isOn ? pressedColor : normalColor);
    } else {
        throw NotImplementedException();
    }
}

} // namespace VNCore
