#pragma once

#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace engine {
class Camera;
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine
namespace Game::Camera::Providers {
class CamerasProvider;
}
namespace Meta::GlobalMap::Input {
class GlobalMapElementsClickInputHandler;
}
namespace Meta::GlobalMap::View {
class GlobalMapPlanetView;
}
namespace Meta::Dialogues::View {
class DialogueWindow;
}
namespace Meta::Tutorials::Hud::Controllers {
class GlobalMapTutorialHUDController;
}
namespace Meta::Tutorials::Hud::Factories {
class TutorialHudFactory;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}
namespace Meta::Tutorials::Hud::View {
class TutorialClickAnimation;
}

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

/// Shows the player the planet: it alone takes taps, it shines through the shade, the
/// robot talks about it and then the hand taps on it. Completes on a tap on a planet.
/// End takes away everything it placed and scales the planet back.
class FocusOnPlanetStep final : public Steps::DialogableStep<Configs::UnlockNewPlanetTutorialConfig> {
public:
    using Inject = di::Args<
        std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig>, std::shared_ptr<Dialogues::Services::IDialogueService>,
        std::shared_ptr<Hud::Services::TutorialShadeService>, std::shared_ptr<Hud::Factories::TutorialHudFactory>,
        std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController>,
        std::shared_ptr<GlobalMap::Input::GlobalMapElementsClickInputHandler>,
        std::shared_ptr<Game::Camera::Providers::CamerasProvider>>;
    FocusOnPlanetStep(std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig> config,
                      std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                      std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                      std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                      std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                      std::shared_ptr<GlobalMap::Input::GlobalMapElementsClickInputHandler> clicks,
                      std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras);

    void Run() override;
    /// Keeps the hand and the dialogue's hole over the planet as the screen shows it (the
    /// map may still be dragged or zoomed from the planet itself).
    void Tick() override;
    void End() override;

    /// The quad under the planet view that the shade's hole follows; null outside the step.
    engine::GameObject* HighlightQuad() const { return _quad.Get(); }
    engine::ui::RectTransform* RaycastHole() const { return _hole.Get(); }

protected:
    void OnDispose() override { CleanUp(); }

private:
    tasks::Task<void> ShowPlanet(tasks::CancellationToken token);
    void PlaceHand();
    void PlaceHole();
    void CleanUp();
    engine::Camera* MapCamera() const;

    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Factories::TutorialHudFactory> _hudFactory;
    std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> _map;
    std::shared_ptr<GlobalMap::Input::GlobalMapElementsClickInputHandler> _clicks;
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> _cameras;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<GlobalMap::View::GlobalMapPlanetView> _planet;
    engine::Handle<Hud::View::TutorialClickAnimation> _hand;
    engine::Handle<engine::GameObject> _quad;
    engine::Handle<engine::ui::RectTransform> _hole;
    engine::Handle<Dialogues::View::DialogueWindow> _window;
    bool _cleanedUp = false;
};

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet
