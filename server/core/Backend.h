#pragma once

#include "server/Options.h"
#include "server/core/Content.h"
#include "server/core/Player.h"
#include "server/core/Random.h"
#include "server/core/Store.h"

namespace Server {

/// What all services and rooms of one server share.
struct Backend {
    explicit Backend(Options startOptions);

    Time Now() const { return options.clock(); }

    Player LoadPlayer(const std::string& id) const;
    void SavePlayer(const Player& player);
    std::vector<std::string> PlayerIds() const;

    /// Makes a token that stands for a subject. A token is good only for the purpose that it was made for.
    std::string IssueToken(const std::string& purpose, const std::string& subject,
                           std::optional<Duration> lifetime = std::nullopt);
    /// The subject of a token; an unknown or expired one refuses the request.
    std::string CheckToken(const std::string& purpose, const std::string& token) const;

    std::string PictureUrl(const std::string& name) const;

    const Options options;
    const Content content;
    Switches switches;
    Store store;
    Random random;
    std::string httpUrl;
};

std::string ToIsoDate(Time time);

} // namespace Server
