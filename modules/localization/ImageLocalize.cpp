/*
 * Fills the placeholders in the key's text and loads the image at that path; if loading fails, the
 * picture keeps what it shows.
 */
#include "modules/localization/ImageLocalize.h"

#include "engine/core/Placeholders.h"
#include "engine/widgets/Picture.h"

namespace VNCore {

void ImageLocalize::Localize(const std::string& value, const std::vector<std::string>& values)
{
    Picture* picture = Get<Picture>();
    const Image image = Image::Load(FillPlaceholders(value, values));
    if (picture && image)
        picture->SetImage(image);
}

} // namespace VNCore
