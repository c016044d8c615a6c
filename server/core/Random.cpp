/*
 * Makes random ids and compares secrets by their SHA-256 hashes.
 */
#include "server/core/Random.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <fmt/format.h>

namespace Server {

std::string UnguessableId()
{
    QRandomGenerator* system = QRandomGenerator::system();
    // Zero padding keeps each half at 16 digits, so every id has 32.
    return fmt::format("{:016x}{:016x}", system->generate64(), system->generate64());
}

std::string Fingerprint(const std::string& secret)
{
    return QCryptographicHash::hash(QByteArrayView(secret), QCryptographicHash::Sha256).toHex().toStdString();
}

// An unset secret matches nothing, not even an empty offer.
bool MatchesSecret(const std::string& offered, const std::string& secret)
{
    return !secret.empty() && Fingerprint(offered) == Fingerprint(secret);
}

} // namespace Server
