#pragma once

#include <memory>

#include "Game/Core/Services/CoreDestructionFlow.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Game::Blocks::Providers {
class BlocksConfigsProvider;
}  // namespace Game::Blocks::Providers

namespace Game::Core::Ecs::Systems {

/// Applies this frame's damage to the core while the level is in progress: health
/// down (unclamped), a stage animation when the stage changes and a small shake
/// otherwise, the damage effect toward the ship and a vibration; at 0 or below the
/// ship and weapons stop and the destruction flow starts.
class CoreDamageSystem final : public ecs::IRunSystem {
public:
    using Inject =
        ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Blocks::Providers::BlocksConfigsProvider>, FX::VfxFactory&,
                    ScreenEffects::Services::ScreenEffectsMediator&, Vibrations::Services::VibrationEcsWrapper&,
                    Infrastructure::UserProfile::ExtendedUserProfile&,
                    LevelCompletion::Controllers::CompleteLevelController&>;
    CoreDamageSystem(::Ecs::MainAspect& aspect, std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> blocksConfigs,
                     FX::VfxFactory& vfx, ScreenEffects::Services::ScreenEffectsMediator& screenEffects,
                     Vibrations::Services::VibrationEcsWrapper& vibration,
                     Infrastructure::UserProfile::ExtendedUserProfile& profile,
                     LevelCompletion::Controllers::CompleteLevelController& controller)
        : _aspect(aspect), _blocksConfigs(std::move(blocksConfigs)), _vfx(vfx), _screenEffects(screenEffects),
          _vibration(vibration), _profile(profile), _controller(controller) {}

    void Run() override;

private:
    void StartDestruction(ecs::Entity core, std::shared_ptr<const Blocks::Configs::BlockConfig> config);

    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> _blocksConfigs;
    FX::VfxFactory& _vfx;
    ScreenEffects::Services::ScreenEffectsMediator& _screenEffects;
    Vibrations::Services::VibrationEcsWrapper& _vibration;
    Infrastructure::UserProfile::ExtendedUserProfile& _profile;
    LevelCompletion::Controllers::CompleteLevelController& _controller;
};

}  // namespace Game::Core::Ecs::Systems
