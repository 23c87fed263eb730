#pragma once

#include <memory>

#include "platform/ecs/PackedEntity.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Ecs {
class MainAspect;
}  // namespace Ecs
namespace Game::Blocks::Configs {
class BlockConfig;
}  // namespace Game::Blocks::Configs
namespace Game::Blocks::View {
class BlockPart;
}  // namespace Game::Blocks::View
namespace Game::FX {
class VfxFactory;
}  // namespace Game::FX
namespace Game::LevelCompletion::Controllers {
class CompleteLevelController;
}  // namespace Game::LevelCompletion::Controllers
namespace Game::ScreenEffects::Services {
class ScreenEffectsMediator;
}  // namespace Game::ScreenEffects::Services
namespace Game::Vibrations::Services {
class VibrationEcsWrapper;
}  // namespace Game::Vibrations::Services
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}  // namespace Infrastructure::UserProfile

namespace Game::Core::Services {

/// What the core's destruction works with; all of it lives as long as the run scene.
struct CoreDestructionContext {
    ::Ecs::MainAspect& aspect;
    FX::VfxFactory& vfx;
    ScreenEffects::Services::ScreenEffectsMediator& screenEffects;
    Vibrations::Services::VibrationEcsWrapper& vibration;
    Infrastructure::UserProfile::ExtendedUserProfile& profile;
    LevelCompletion::Controllers::CompleteLevelController& controller;
};

/// The core's explosion: shrink and shake, the screen flash growing from the core,
/// on a first completion the core's resource flying to the HUD, then the ordinary
/// destruction of the core entity, which ends the run.
class CoreDestructionFlow {
public:
    /// Runs across frames. Ends early, touching nothing more, once `token` (the run
    /// scene's) is cancelled. Any other failure still asks for the core's destruction:
    /// the ship and input are already stopped, so without it the run could never end.
    static tasks::Task<void> Run(CoreDestructionContext context, ecs::PackedEntity core,
                                 engine::Handle<Blocks::View::BlockPart> part,
                                 std::shared_ptr<const Blocks::Configs::BlockConfig> config,
                                 tasks::CancellationToken token);

private:
    static tasks::Task<void> Play(CoreDestructionContext context, engine::Handle<Blocks::View::BlockPart> part,
                                  std::shared_ptr<const Blocks::Configs::BlockConfig> config,
                                  tasks::CancellationToken token);
    static void RequestDestruction(::Ecs::MainAspect& aspect, ecs::PackedEntity core);
};

}  // namespace Game::Core::Services
