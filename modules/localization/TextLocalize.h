#pragma once

#include "engine/widgets/Label.h"
#include "modules/localization/BaseLocalize.h"

namespace VNCore {

/// Fills the label that carries it, or else the first label below its object, such as a button's caption.
class TextLocalize : public VNCore::BaseLocalize {
    Q_OBJECT
    QML_ELEMENT

private:
    void Localize(const std::string& value, const std::vector<std::string>& values) override;

    QPointer<Label> text;
};

} // namespace VNCore
