/*
 * Registers a demo scene that shows the claim window without its presenter or provider. The scene
 * callback creates a canvas, opens the window prefab, loads the module database and gives the view
 * up to five cards made from the first entries. A component added to the window holds the card
 * factory for as long as the window exists.
 */
#include "Meta/RewardsClaim/RewardClaimDemo.h"

#include "Infrastructure/Demo/DemoStage.h"
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowTemplate.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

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
        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();

        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(*canvasGo, View::RewardClaimWindowTemplate::Path,
                                                                   &View::RewardClaimWindowTemplate::Register);
        auto* view = window->GetComponent<View::RewardClaimWindowView>();

        const auto database = Modules::Configs::ModulesDatabaseReader::LoadModules();
        auto pool = std::make_shared<Modules::Pools::DraggableModulesViewPool>(
            Modules::Configs::ModulesUiConfig::Default().draggableModuleView);
        auto factory = std::make_shared<Modules::Factories::DraggableModulesViewFactory>(pool);
        window->AddComponent<DemoKeeper>()->factory = factory;
        // Takes at most five items, or fewer when the database is shorter. The second ModuleData
        // argument cycles with i % 4, so five cards get 0, 1, 2, 3 and 0.
        std::vector<Modules::Data::SetupModuleData> cards;
        for (size_t i = 0; i < database.items.size() && cards.size() < 5; ++i)
            cards.push_back({database.items[i], std::make_shared<Modules::Data::ModuleData>(
                                                    database.items[i]->ID, static_cast<int32_t>(i % 4), 0)});
        window->SetActive(true);
        // The factory has to be set before SetupModules, which creates no cards without one.
        view->SetFactories(factory);
        view->SetupModules(cards);
    });
}

}  // namespace Meta::RewardsClaim
