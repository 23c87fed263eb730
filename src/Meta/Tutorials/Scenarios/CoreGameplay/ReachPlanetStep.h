#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Ecs {
class MainAspect;
class MainAspectProvider;
}  // namespace Ecs
namespace Game::Hud::Services {
class GameHUDController;
}
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::View {
class TutorialInGameText;
}

namespace Meta::Tutorials::Scenarios::CoreGameplay {

/// The first run until the ship nears the core: no HUD, no fuel spent on moving, no
/// gravity, a pulsing hint in the world, and the tutorial's entity for the run's idle hint
/// and reach detection. End switches all of it back, fades the hint out and the HUD in.
class ReachPlanetStep final : public Base::TutorialStepBase<Configs::CoreGameplayTutorialConfig> {
public:
    using Inject =
        di::Args<std::shared_ptr<Configs::CoreGameplayTutorialConfig>, std::shared_ptr<::Ecs::MainAspectProvider>,
                 std::shared_ptr<Game::Hud::Services::GameHUDController>,
                 std::shared_ptr<Hud::Factories::TutorialHudFactory>>;
    ReachPlanetStep(std::shared_ptr<Configs::CoreGameplayTutorialConfig> config,
                    std::shared_ptr<::Ecs::MainAspectProvider> aspectProvider,
                    std::shared_ptr<Game::Hud::Services::GameHUDController> hud,
                    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory);

    void Run() override;
    void Tick() override;
    void End() override;

private:
    /// Null when the run has no world (the planet could not be built).
    ::Ecs::MainAspect* Aspect() const;

    std::shared_ptr<::Ecs::MainAspectProvider> _aspectProvider;
    std::shared_ptr<Game::Hud::Services::GameHUDController> _hud;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    /// Stays in the scene after End, faded out.
    engine::Handle<Hud::View::TutorialInGameText> _text;
};

}  // namespace Meta::Tutorials::Scenarios::CoreGameplay
