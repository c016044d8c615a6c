#pragma once

#include "server/LocalServer.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class QNetworkReply;

namespace Server {

/// What an HTTP call came back with.
struct Answer {
    int status = 0;
    std::string body;
    std::string date;

    Json json() const { return Json::parse(body); }
};

/// A server on a clock that the test moves, with one guest to call it as.
class ServerFixture : public testing::Test {
protected:
    using Headers = std::map<std::string, std::string>;

    static constexpr auto GameToken = "X-Vendrel-Game-User-Id-Token";

    ServerFixture();

    void Restart();
    /// Handles socket events until something is so; a failure of the test if it never is.
    static void Await(const std::function<bool()>& condition);

    QNetworkReply* Send(const std::string& method, const std::string& path, const std::string& body = "",
                        const Headers& headers = {});
    Answer Call(const std::string& method, const std::string& path, const std::string& body = "",
                const Headers& headers = {});
    // The game's API, as the guest.
    Answer Get(const std::string& path);
    Answer Post(const std::string& path, const std::string& body = "{}");
    Answer RequestRoom(const Guest& as, const std::string& query = "character=char1&city=City01");

    Player Me() const { return server->GetPlayer(guest.userId); }
    void Edit(const std::function<void(Player&)>& edit) { server->EditPlayer(guest.userId, edit); }

    QTemporaryDir folder;
    Time now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
    std::unique_ptr<LocalServer> server;
    Guest guest;
    std::unique_ptr<QNetworkAccessManager> network;
};

} // namespace Server
