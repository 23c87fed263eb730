#pragma once

#include "Ecs/IEcsInjectable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

namespace Game::ScreenEffects::View {
class FlashScreenEffect;
class MoveCoreResourceEffect;
}  // namespace Game::ScreenEffects::View

namespace Game::ScreenEffects::Services {

/// Where the run's systems find the HUD's screen effects; the HUD window registers
/// them when it is built.
class ScreenEffectsMediator final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;

    void SetEffectReference(View::FlashScreenEffect* effect);
    void SetMoveResourceEffect(View::MoveCoreResourceEffect* effect);

    /// Null until registered, and once the HUD is gone.
    View::FlashScreenEffect* Effect() const;
    View::MoveCoreResourceEffect* ResourceEffect() const;

private:
    engine::Handle<View::FlashScreenEffect> _flashScreenEffect;
    engine::Handle<View::MoveCoreResourceEffect> _moveCoreResourceEffect;
};

}  // namespace Game::ScreenEffects::Services
