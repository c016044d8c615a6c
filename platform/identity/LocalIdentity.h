#pragma once

#include "platform/identity/IdentitySdk.h"

#include <set>

namespace Platform {

/// The identity service as the local server answers it, which tells its projects apart by name alone.
class LocalIdentity : public IdentitySdk {
public:
    std::shared_ptr<IdentityApp> DefaultApp() override;
    std::shared_ptr<IdentityApp> CreateApp(const std::string& name, const IdentityAppOptions& options) override;

private:
    std::shared_ptr<IdentityApp> defaultApp;
    std::set<std::string> names;
};

} // namespace Platform
