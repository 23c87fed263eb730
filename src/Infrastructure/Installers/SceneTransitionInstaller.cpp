/*
 * Binds the scene-change overlay and the provider in front of it. The controller is not
 * constructed by the container: its factory instantiates a prefab and takes the component from
 * that copy. The prefab is chosen once, in the constructor.
 */
#include "Infrastructure/Installers/SceneTransitionInstaller.h"

#include "Infrastructure/SceneTransition/SceneTransitionController.h"
#include "Infrastructure/SceneTransition/SceneTransitionPanel.h"
#include "Infrastructure/SceneTransition/SceneTransitionProvider.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <stdexcept>
#include <utility>

namespace Infrastructure::Installers {

using SceneTransition::SceneTransitionController;

// A null panel, also the default, selects a template that SceneTransitionPanel::Build assembles in
// code.
SceneTransitionInstaller::SceneTransitionInstaller(std::shared_ptr<engine::Prefab> panel)
    : transitionPanel(panel ? std::move(panel)
                            : std::make_shared<engine::Prefab>(SceneTransition::SceneTransitionPanel::ResourcePath,
                                                               &SceneTransition::SceneTransitionPanel::Build)) {}

// In this order.
void SceneTransitionInstaller::InstallBindings(di::Container& container) {
    // The captured pointer keeps the template alive for the factory, even after the installer is
    // gone.
    container.Bind<SceneTransitionController>().FromFactory([panel = transitionPanel] {
        engine::GameObject* copy = engine::Object::Instantiate(*panel);
        // A template passed in from outside must carry the controller, otherwise resolving it
        // throws.
        auto* controller = copy->GetComponent<SceneTransitionController>();
        if (!controller) throw std::runtime_error("scene transition: the template has no SceneTransitionController");
        // The scene graph owns the overlay; the container only points at it.
        return std::shared_ptr<SceneTransitionController>(controller, [](SceneTransitionController*) {});
    });
    container.BindInterfacesTo<SceneTransition::SceneTransitionProvider>();
}

}  // namespace Infrastructure::Installers
