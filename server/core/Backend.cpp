/*
 * Gives services and rooms one place to load and save players, issue and check tokens, and read
 * the clock. Players and tokens are JSON documents in one store, under separate collections. A
 * token's text goes to the caller, while the store is keyed by its fingerprint, so a check has to
 * hash what it is offered before it can look it up.
 */
#include "server/core/Backend.h"

#include <QDateTime>
#include <QUrl>

namespace Server {
namespace {

constexpr auto Players = "players";
constexpr auto Tokens = "tokens";

// The end itself counts as expired: with expires at 5000, the token works at 4999 and fails at
// 5000. A record without that member has no end.
bool HasExpired(const Json& token, Time now)
{
    return token.contains("expires") && now >= Time(Duration(token.at("expires").get<Duration::rep>()));
}

} // namespace

Time SystemTime()
{
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

// Members are built in the order of the header, so options must stay declared before store and
// random, which read it here after startOptions has been moved from.
Backend::Backend(Options startOptions) : options(std::move(startOptions)), store(options.dataDir), random(options.seed)
{
    store.Transact([this] {
        for (const std::string& key : store.Keys(Tokens)) {
            if (HasExpired(*store.Find(Tokens, key), Now()))
                store.Remove(Tokens, key);
        }
    });
}

Player Backend::LoadPlayer(const std::string& id) const
{
    const auto document = store.Find(Players, id);
    Require(document.has_value(), Status::NotFound, "There is no such player");
    return Player::FromDocument(*document);
}

void Backend::SavePlayer(const Player& player)
{
    store.Put(Players, player.id, player.ToDocument());
}

std::vector<std::string> Backend::PlayerIds() const
{
    return store.Keys(Players);
}

std::string Backend::IssueToken(const std::string& purpose, const std::string& subject,
                                std::optional<Duration> lifetime)
{
    Json record{{"purpose", purpose}, {"subject", subject}};
    if (lifetime)
        record["expires"] = (Now() + *lifetime).time_since_epoch().count();
    // The plain token exists only in the returned text; it cannot be read back from the store.
    std::string token = UnguessableId();
    store.Put(Tokens, Fingerprint(token), record);
    return token;
}

std::string Backend::CheckToken(const std::string& purpose, const std::string& token) const
{
    const auto record = store.Find(Tokens, Fingerprint(token));
    Require(record && record->at("purpose") == purpose && !HasExpired(*record, Now()), Status::Unauthorized,
            "The token is missing, unknown or expired");
    return record->at("subject");
}

std::string Backend::PictureUrl(const std::string& name) const
{
    return httpUrl + "/pictures/" + QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString() + ".png";
}

std::string ToIsoDate(Time time)
{
    const auto date = QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
    return date.toString(Qt::ISODateWithMs).toStdString();
}

} // namespace Server
