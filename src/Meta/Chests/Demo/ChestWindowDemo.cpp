#include "Meta/Chests/Demo/ChestWindowDemo.h"

#include "Meta/Chests/View/ChestWindowTemplate.h"
#include "Meta/Chests/View/ChestWindowView.h"
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Chests::Demo {

void ChestWindowDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(14, 18, 34));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* canvasGo = engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<engine::ui::Canvas>();
        canvasGo->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);

        if (!engine::Resources::FindPrefab(View::ChestWindowTemplate::Path)) View::ChestWindowTemplate::Register();
        auto* window =
            engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(View::ChestWindowTemplate::Path));
        window->GetTransform()->SetParent(canvasGo->GetTransform(), false);
        auto* rect = engine::ui::RectTransform::Of(window);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* view = window->GetComponent<View::ChestWindowView>();
        window->SetActive(true);

        // The second of three openings, a module.
        view->ResetChest(3);
        Data::DropResult coins;
        coins.ChestId = "rare_chest";
        coins.contentType = ContentType::Soft;
        coins.SoftCurrency = 250;
        view->Chest()->Open(coins);
        Data::DropResult module = coins;
        module.contentType = ContentType::Module;
        const auto database = Modules::Configs::ModulesDatabaseReader::LoadModules();
        if (!database.items.empty()) module.ModuleRollData = {database.items.front(), 1};
        view->Chest()->Open(module);
    });
}

}  // namespace Meta::Chests::Demo
