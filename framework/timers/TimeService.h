#pragma once

#include "framework/VNCore.h"

namespace VNCore {

/// A source of the current time.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual DateTime UtcNow() const = 0;
};

/// The device's clock.
class NativeTimeService final : public ITimeService {
public:
    static std::shared_ptr<ITimeService> Instance() { return std::make_shared<NativeTimeService>(); }

    DateTime UtcNow() const override { return Time::UtcNow(); }
};

} // namespace VNCore
