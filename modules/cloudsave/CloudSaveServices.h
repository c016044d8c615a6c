#pragma once

#include "modules/cloudsave/ICloudSaveServices.h"

namespace Kestrel {

/// Knows whose cloud copy this device's save is.
class CloudSaveServices : public ICloudSaveServices {
public:
    void SetUserId(const std::string& value) override { userId = value; }

private:
    std::string userId;
};

} // namespace Kestrel
