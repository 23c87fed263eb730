#include "Meta/RewardsClaim/RewardClaimDemo.h"

#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowTemplate.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowView.h"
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
#include <vector>

namespace Meta::RewardsClaim {

namespace {

// Keeps the demo's pool and factory alive as long as the scene's window.
class DemoKeeper final : public engine::Component {
public:
    std::shared_ptr<Modules::Factories::DraggableModulesViewFactory> factory;
};

}  // namespace

void RewardClaimDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(14, 18, 34));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* canvasGo = engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<engine::ui::Canvas>();
        canvasGo->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);

        if (!engine::Resources::FindPrefab(View::RewardClaimWindowTemplate::Path))
            View::RewardClaimWindowTemplate::Register();
        auto* window = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(View::RewardClaimWindowTemplate::Path));
        window->GetTransform()->SetParent(canvasGo->GetTransform(), false);
        auto* rect = engine::ui::RectTransform::Of(window);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* view = window->GetComponent<View::RewardClaimWindowView>();

        const auto database = Modules::Configs::ModulesDatabaseReader::LoadModules();
        auto pool = std::make_shared<Modules::Pools::DraggableModulesViewPool>(
            Modules::Configs::ModulesUiConfig::Default().draggableModuleView);
        auto factory = std::make_shared<Modules::Factories::DraggableModulesViewFactory>(pool);
        window->AddComponent<DemoKeeper>()->factory = factory;
        std::vector<Modules::Data::SetupModuleData> cards;
        for (size_t i = 0; i < database.items.size() && cards.size() < 5; ++i)
            cards.push_back({database.items[i], std::make_shared<Modules::Data::ModuleData>(
                                                    database.items[i]->ID, static_cast<int32_t>(i % 4), 0)});
        window->SetActive(true);
        view->SetFactories(factory);
        view->SetupModules(cards);
    });
}

}  // namespace Meta::RewardsClaim
