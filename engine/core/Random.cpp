/*
 * Draws from one generator per run, which starts from a random seed until Seed replaces it; a new
 * run needs Seed again.
 */
#include "engine/core/Random.h"

#include "engine/core/RunState.h"

#include <QRandomGenerator>
#include <QUuid>

namespace Engine {

static QRandomGenerator& Generator()
{
    struct Shared {
        QRandomGenerator generator = QRandomGenerator::securelySeeded();
    };
    return RunState<Shared>().generator;
}

void Random::Seed(std::uint32_t seed)
{
    Generator().seed(seed);
}

int Random::Range(int min, int max)
{
    // An empty range draws nothing from the generator, whereas the float version always draws,
    // which matters for replays. The 64-bit bounds hold spans wider than an int.
    return min < max ? int(Generator().bounded(qint64(min), qint64(max))) : min;
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Random::Value()
{
    return float(Generator().generateDouble());
}

std::string Random::Guid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace Engine
