/*
 * Sets up a HUD scene for tests to share: the container comes first, the window is placed under
 * its root, and the controller is built last over the same container. Tests call the controller
 * and read the effect back through the two queries, which look at the window itself.
 */
#pragma once

#include <memory>

#include "Game/Hud/Services/GameHUDController.h"
#include "Game/Hud/View/GameWindow.h"
#include "Game/Hud/View/GameWindowTemplate.h"
#include "packages/windows/WindowTemplates.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace HudTests {

/// An opened HUD window under a windows container, and the run's HUD controller that
/// finds it there. Needs a running test loop.
struct HudUnderContainer {
    std::shared_ptr<Windows::WindowsContainer> container;
    // Belongs to its game object, so it is valid only while that object lives.
    Game::Hud::View::GameWindow* window = nullptr;
    std::shared_ptr<Game::Hud::Services::GameHUDController> controller;

    HudUnderContainer() {
        Windows::WindowTemplates::RegisterContainer(nullptr);
        auto* containerObject = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Windows::WindowTemplates::ContainerPath));
        // The scene graph owns the component.
        container = std::shared_ptr<Windows::WindowsContainer>(
            containerObject->GetComponent<Windows::WindowsContainer>(), [](Windows::WindowsContainer*) {});
        // The template has to be registered before its path is loaded on the next line.
        Game::Hud::View::GameWindowTemplate::Register();
        auto* windowObject = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Game::Hud::View::GameWindowTemplate::Path));
        windowObject->GetTransform()->SetParent(container->WindowsRoot()->GetTransform(), false);
        // Activated only after parenting, so the window already sits in the container when it
        // becomes active.
        windowObject->SetActive(true);
        window = windowObject->GetComponent<Game::Hud::View::GameWindow>();
        controller = std::make_shared<Game::Hud::Services::GameHUDController>(container);
    }

    // Reads the canvas flag and not the alpha, so a window faded to 0 still counts as drawn.
    bool Drawn() const { return window->canvas->Enabled(); }
    float Alpha() const { return window->CanvasGroup()->Alpha(); }
};

}  // namespace HudTests
