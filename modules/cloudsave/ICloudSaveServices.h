#pragma once

#include <string>

namespace Kestrel {

/// The cloud copy of the save archive.
class ICloudSaveServices {
public:
    virtual ~ICloudSaveServices() = default;

    /// The game user that the copy belongs to; empty when there is none.
    virtual void SetUserId(const std::string& userId) = 0;
};

} // namespace Kestrel
