#pragma once

#include "modules/localization/BaseLocalize.h"

namespace VNCore {

/// Shows, in the picture that carries it, the resource whose path is the key's text.
class ImageLocalize : public VNCore::BaseLocalize {
    Q_OBJECT
    QML_ELEMENT

private:
    void Localize(const std::string& value, const std::vector<std::string>& values) override;
};

} // namespace VNCore
