#include "engine/objects/Behaviour.h"

#include "engine/objects/Lifecycle.h"

namespace Engine {

Behaviour::Behaviour()
{
    Lifecycle::Register(*this);
}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value)
{
    enabled = value;
    if (lifePhase > Phase::Built)
        Lifecycle::Refresh(*this);
}

void Behaviour::DestroyBehaviour()
{
    Lifecycle::DestroyLater(this, 0);
}

} // namespace Engine
