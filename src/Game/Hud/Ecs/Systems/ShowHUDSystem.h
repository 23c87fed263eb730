#pragma once

#include "Game/Hud/Ecs/Systems/HudCalls.h"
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
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    ShowHUDSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);
    ShowHUDSystem(::Ecs::MainAspect& aspect, HudCalls hud);

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    HudCalls _hud;
};

}  // namespace Game::Hud::Ecs::Systems
