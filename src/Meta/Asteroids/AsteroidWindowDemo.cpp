/*
 * Registers a scene that shows the asteroid window on a demo canvas with fixed sample data,
 * without the asteroid service, model or presenter.
 */
#include "Meta/Asteroids/AsteroidWindowDemo.h"

#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Infrastructure/Demo/DemoStage.h"
#include "Meta/Asteroids/View/AsteroidWindowTemplate.h"
#include "Meta/Asteroids/View/AsteroidWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

#include <memory>

namespace Meta::Asteroids {

void AsteroidWindowDemo::Register() {
    // Registering builds nothing yet: the canvas and window are made when this callback runs.
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();

        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(*canvasGo, View::AsteroidWindowTemplate::Path,
                                                                   &View::AsteroidWindowTemplate::Register);
        auto* view = window->GetComponent<View::AsteroidWindowView>();
        window->SetActive(true);
        view->SetItemsDatabase(
            std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load()));
        view->SetTexts("x1.5", "x2", "20");
        // The amounts cover four digits, three digits and zero. The buttons are not wired here, so
        // this scene makes no claims.
        view->SetResources({{"stone", 1500}, {"iron_ore", 350}, {"gold_ore", 0}});
    });
}

}  // namespace Meta::Asteroids
