#pragma once

#include "modules/credits/ICredits.h"

namespace VNCore {

/// What the modules offer to developers alone.
class DevTools {
public:
    explicit DevTools(std::shared_ptr<IDevCredits> devCredits) : credits(std::move(devCredits)) {}

    std::shared_ptr<IDevCredits> Credits() const { return credits; }

private:
    std::shared_ptr<IDevCredits> credits;
};

} // namespace VNCore
