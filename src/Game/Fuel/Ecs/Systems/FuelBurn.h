#pragma once

#include "platform/ecs/Entity.h"

namespace Ecs {
class MainAspect;
}

namespace Meta::Quests::Services {
class QuestsWrapper;
}

namespace Game::Fuel::Ecs::Systems {

/// What the consume-fuel systems share once they know a ship's price: the ship's
/// decrease share comes off, the rest is reported to the quests as burnt fuel and
/// taken from the ship's fuel change of this frame.
struct FuelBurn {
    static void Charge(::Ecs::MainAspect& aspect, Meta::Quests::Services::QuestsWrapper& quests, ecs::Entity ship,
                       float cost, float decrease);
};

}  // namespace Game::Fuel::Ecs::Systems
