#pragma once

#include <memory>
#include <vector>

#include "Game/Hud/Services/GameHUDController.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/IDestroySystem.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"
#include "platform/tween/Sequence.h"

namespace ecs {
class World;
}

namespace Ecs {
class MainAspect;
}

namespace Game::ShipDeparture::Ecs::Systems {

/// Plays each departure once: the ship, out of physics and with input, cooldowns and
/// HUD off, slides out of the opening mothership; then everything comes back on and
/// the HUD fades in. Sequences still running end with the departure's scene token or
/// with the run's systems (Destroy).
class ShipDepartureSystem final : public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    using Inject = ecs::Inject<ecs::World&, ::Ecs::MainAspect&, std::shared_ptr<Hud::Services::GameHUDController>>;
    ShipDepartureSystem(ecs::World& world, ::Ecs::MainAspect& aspect,
                        std::shared_ptr<Hud::Services::GameHUDController> hud);

    void Run() override;
    void Destroy() override;

private:
    void Depart(ecs::Entity departure);

    ecs::World& _world;
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Hud::Services::GameHUDController> _hud;
    std::vector<tween::Sequence> _sequences;
};

}  // namespace Game::ShipDeparture::Ecs::Systems
