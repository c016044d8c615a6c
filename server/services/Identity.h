#pragma once

#include <string>

namespace Server {

struct Backend;
struct Request;

/// Makes an anonymous game user and its player, and gives its id.
std::string CreateGuest(Backend& backend);
std::string IssueGameToken(Backend& backend, const std::string& userId);

// Who a token belongs to; a bad one refuses the request.
std::string GameUserOf(const Backend& backend, const std::string& idToken);
std::string GameUserOf(const Backend& backend, const Request& request);

/// The purpose of the social network's tokens, whose subject is an account id.
inline constexpr auto SocialAccess = "social/access";

} // namespace Server
