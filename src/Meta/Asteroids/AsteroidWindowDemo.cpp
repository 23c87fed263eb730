#include "Meta/Asteroids/AsteroidWindowDemo.h"

#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Meta/Asteroids/View/AsteroidWindowTemplate.h"
#include "Meta/Asteroids/View/AsteroidWindowView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace Meta::Asteroids {

void AsteroidWindowDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(14, 18, 34));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* canvasGo = engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<engine::ui::Canvas>();
        canvasGo->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);

        if (!engine::Resources::FindPrefab(View::AsteroidWindowTemplate::Path))
            View::AsteroidWindowTemplate::Register();
        auto* window =
            engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(View::AsteroidWindowTemplate::Path));
        window->GetTransform()->SetParent(canvasGo->GetTransform(), false);
        auto* rect = engine::ui::RectTransform::Of(window);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* view = window->GetComponent<View::AsteroidWindowView>();
        window->SetActive(true);
        view->SetItemsDatabase(
            std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load()));
        view->SetTexts("x1.5", "x2", "20");
        view->SetResources({{"stone", 1500}, {"iron_ore", 350}, {"gold_ore", 0}});
    });
}

}  // namespace Meta::Asteroids
