/*
 * Fills the view of a native ad and keeps the callback for its end. Awake and Start throw when a
 * needed widget is missing, whereas Set skips absent labels. The callback that Set stores runs
 * from Dispose, which OnDestroy calls too.
 */
#include "ads/mediation/native/NativeAdObject.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::Ads::Native {

void NativeAdObject::Awake()
{
    CheckRequiredFields();
    Extensions::ThrowIfNull(IconImage || MediaView, "Icon and Media null");
}

void NativeAdObject::Start()
{
    CheckRequiredFields();
    if (!IconImage && !MediaView)
        throw std::logic_error("Advertiser Creative Asset (CoverImage or IconImage)");
}

void NativeAdObject::CheckRequiredFields() const
{
    Extensions::ThrowIfNull(Title, "Title");
    Extensions::ThrowIfNull(CallToActionButton, "CallToActionButton");
    Extensions::ThrowIfNull(AdChoicesImage, "AdChoicesImage");
}

void NativeAdObject::Set(const NativeAdTexts& texts, std::function<void()> onDestroy)
{
    const auto write = [](Label* label, const std::string& text) {
        if (label)
            label->SetText(text);
    };
    write(Title, texts.title);
    write(SocialContext, texts.socialContext);
    write(Body, texts.body);
    write(Sponsored, texts.sponsored);
    write(AdChoicesText, texts.adChoices);
    if (CallToActionButton)
        write(CallToActionButton->Object().GetInChildren<Label>(Search::IncludeInactive), texts.callToAction);

    if (onDestroy)
        destroyCallback = std::move(onDestroy);
}

void NativeAdObject::Dispose()
{
    // The field is emptied before the call, so a Dispose from inside the callback, or the later
    // OnDestroy, finds nothing to run.
    if (const auto callback = std::exchange(destroyCallback, nullptr))
        callback();
}

} // namespace VNCore::Ads::Native
