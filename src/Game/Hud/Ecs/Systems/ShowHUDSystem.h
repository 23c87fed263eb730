#pragma once

#include <memory>

#include "Game/Hud/Services/GameHUDController.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Hud::Ecs::Systems {

/// Fades the HUD in on each `ShowHUD` request unless a `NoHUD` marker keeps it hidden;
/// every request is consumed either way.
class ShowHUDSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Services::GameHUDController>>;
    ShowHUDSystem(::Ecs::MainAspect& aspect, std::shared_ptr<Services::GameHUDController> hud);

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Services::GameHUDController> _hud;
};

}  // namespace Game::Hud::Ecs::Systems
