#pragma once

#include "server/core/Backend.h"
#include "server/http/Router.h"

#include <array>

namespace Server {

void AddIdentityRoutes(Router& router, Backend& backend);
void AddSocialRoutes(Router& router, Backend& backend);
void AddProfileRoutes(Router& router, Backend& backend);
void AddPawnShopRoutes(Router& router, Backend& backend);
void AddChestRoutes(Router& router, Backend& backend);
void AddAdminRoutes(Router& router, Backend& backend);
void AddPublicRoutes(Router& router, Backend& backend);
void AddPictureRoutes(Router& router, Backend& backend);
void AddCloudFileRoutes(Router& router, Backend& backend);
void AddBundleRoutes(Router& router, Backend& backend);
void AddLogIntakeRoutes(Router& router, Backend& backend);

inline constexpr std::array Services{
    AddIdentityRoutes, AddSocialRoutes,  AddProfileRoutes,   AddPawnShopRoutes, AddChestRoutes,     AddAdminRoutes,
    AddPublicRoutes,   AddPictureRoutes, AddCloudFileRoutes, AddBundleRoutes,   AddLogIntakeRoutes,
};

/// Adds a route whose handler needs the backend.
void AddRoute(Router& router, Backend& backend, const std::string& method, const std::string& pattern,
              Response (*handler)(Backend&, const Request&));

/// Adds a route of the game's API. Its handler gets the calling player, and what it changes there is saved.
void AddGameRoute(Router& router, Backend& backend, const std::string& method, const std::string& pattern,
                  Json (*handler)(Backend&, Player&, const Request&));

/// Refuses the request during maintenance or when an update is required.
void RequireGameOpen(const Backend& backend);

} // namespace Server
