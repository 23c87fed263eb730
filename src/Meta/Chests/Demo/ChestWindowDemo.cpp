/*
 * Registers a scene that builds the chest window on a canvas and plays two hand-made drops into
 * it. The drops go straight to the view, without a presenter, the chest service or any change to
 * the player's holdings.
 */
#include "Meta/Chests/Demo/ChestWindowDemo.h"

#include "Infrastructure/Demo/DemoStage.h"
#include "Meta/Chests/View/ChestWindowTemplate.h"
#include "Meta/Chests/View/ChestWindowView.h"
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Meta::Chests::Demo {

void ChestWindowDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();

        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(*canvasGo, View::ChestWindowTemplate::Path,
                                                                   &View::ChestWindowTemplate::Register);
        auto* view = window->GetComponent<View::ChestWindowView>();
        window->SetActive(true);

        // The second of three openings, a module.
        view->ResetChest(3);
        Data::DropResult coins;
        coins.ChestId = "rare_chest";
        coins.contentType = ContentType::Soft;
        coins.SoftCurrency = 250;
        view->Chest()->Open(coins);
        // Copied from the coin drop for its chest id; the 250 coins come along too, but the
        // changed type marks the drop as a module.
        Data::DropResult module = coins;
        module.contentType = ContentType::Module;
        const auto database = Modules::Configs::ModulesDatabaseReader::LoadModules();
        // With an empty module database the drop keeps its default roll data, so its module is not
        // set here.
        if (!database.items.empty()) module.ModuleRollData = {database.items.front(), 1};
        view->Chest()->Open(module);
    });
}

}  // namespace Meta::Chests::Demo
