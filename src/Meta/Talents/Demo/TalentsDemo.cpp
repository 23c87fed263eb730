/*
 * Registers a scene that shows the talents window without its presenter. The scene callback makes
 * a profile, wallet, resources and talents service, buys a few talents, then builds the window and
 * fills it from that same service. The services sit in one shared state object, held by the info
 * panel's price callback and by a component on the window. Purchases come before the tree is
 * built, so the view starts from the finished profile.
 */
#include "Meta/Talents/Demo/TalentsDemo.h"

#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Demo/DemoProfile.h"
#include "Infrastructure/Demo/DemoStage.h"
#include "Infrastructure/Demo/NoCommands.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentsWindowTemplate.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>

namespace Meta::Talents::Demo {

namespace {

// Held through a shared pointer, so it outlives the scene callback that fills it.
struct DemoState {
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Services::TalentsService> talents;
};

// Keeps the demo's services alive with the window.
class StateHolder final : public engine::Component {
public:
    std::shared_ptr<DemoState> state;
};

}  // namespace

void TalentsDemo::Register() {
    // The callback captures nothing, so each run starts from a new profile and a newly read tree.
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto state = std::make_shared<DemoState>();
        state->profile = Infrastructure::Demo::DemoProfile::Create();
        auto commands = std::make_shared<Infrastructure::Demo::NoCommands>();
        state->wallet = std::make_shared<Data::Providers::PlayerCurrencyProvider>(state->profile);
        state->resources =
            std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(state->profile, commands);
        auto tree = std::make_shared<Configs::TalentTreeData>(Configs::TalentTreeDataReader::Load());
        state->talents = std::make_shared<Services::TalentsService>(
            tree, state->profile, state->resources, state->wallet, std::make_shared<Quests::Services::QuestsWrapper>(),
            std::make_shared<Analytics::Commands::TalentUnlockedEvent>(
                state->profile, std::make_shared<Analytics::Services::RecordingAnalyticsService>()));
        // Put on the profile directly and not bought, which is why the loop below skips this id.
        state->profile->TryAddTalent("base_talent");
        state->wallet->AddCoins(100000);
        // A few purchases so that opened, available and closed nodes all show.
        std::string selected;
        int bought = 0;
        // One pass in tree order. Availability is asked afresh at each node, so a purchase can
        // open a node further on, but a node already passed over is not tried again.
        for (const auto& node : tree->allTalents) {
            if (!node || node->id == "base_talent" || bought >= 6) continue;
            if (!state->talents->IsTalentAvailableToUnlock(node->id)) continue;
            // Adds the cost of the first level just before buying it: a price of 3 of one item and
            // 5 of another adds 3 and 5. Coins come from the wallet filled above. front() relies
            // on the node having at least one level.
            for (const auto& price : node->talentData.front().resourcePrice)
                state->resources->AddResource(price.itemId, price.count);
            if (state->talents->TryPurchaseTalent(node->id, "debug")) {
                ++bought;
                // The last bought talent that still has a level to buy wins. If there is none, the
                // id stays empty and nothing is selected below.
                if (!state->talents->IsTalentMaxLevel(node->id)) selected = node->id;
            }
        }

        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto* root = engine::GameObject::Create("TalentsWindow");
        root->GetTransform()->SetParent(canvasGo->GetTransform(), false);
        View::TalentsWindowTemplate::Build(*root);
        Infrastructure::Demo::DemoStage::Stretch(*root, *canvasGo);
        engine::ui::RectTransform::Of(root)->SetAnchoredPosition({0, 0});
        root->SetActive(true);
        auto* view = root->GetComponent<View::TalentsWindowView>();
        if (auto* panel = view->talentInfoPanel.Get()) {
            View::TalentInfoPanel::Services services;
            services.talents = state->talents;
            // Coins are read at each call, so prices follow later purchases. The inner callback
            // holds the state as well, because the context may outlive this call.
            services.priceContext = [state] {
                View::TalentPriceText::Context context;
                context.walletCoins = state->wallet->GetCoinsCount();
                context.owned = [state](const std::string& id) { return state->resources->GetResourceCount(id); };
                return context;
            };
            panel->Construct(std::move(services));
        }
        view->BuildTree(state->talents);
        if (!selected.empty()) {
            view->SelectNode(selected);
            // Laid out again by the view once the canvas has its size.
            view->CenterOnNode(selected, {0, 0});
        }
        root->AddComponent<StateHolder>()->state = state;
    });
}

}  // namespace Meta::Talents::Demo
