/*
 * Registers two scenes that show the recipe window and the inventory window over a profile
 * prepared in code. Both scenes go through the same steps: build a canvas, build the shared state,
 * build the window from its template, then join model, view and presenter. The state owns the
 * profile, the services and the presenter, and a ticker component on the window owns the state.
 * Each frame the ticker ticks both services, so the executions progress while the window exists.
 * When the last reference to the state goes, its destructor shuts the presenter and services down.
 */
#include "Meta/RecipeExecution/Demo/RecipeExecutionDemo.h"

#include "Analytics/Commands/CraftEvent.h"
#include "Analytics/Commands/MeltEvent.h"
#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/Demo/DemoProfile.h"
#include "Infrastructure/Demo/DemoStage.h"
#include "Infrastructure/Demo/NoCommands.h"
#include "Infrastructure/Demo/NoWindows.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Inventory/Configs/InventoryViewConfigReader.h"
#include "Meta/Inventory/Models/InventoryWindowModel.h"
#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"
#include "Meta/Inventory/Services/InventoryActionTransmitter.h"
#include "Meta/Inventory/View/InventoryWindowTemplate.h"
#include "Meta/MultiplierBoosters/Services/CraftingTimerMultiplierBoostersService.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/RecipeExecution/Configs/RecipesDatabaseReader.h"
#include "Meta/RecipeExecution/Models/RecipeExecutionWindowModel.h"
#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowTemplate.h"
#include "Meta/Talents/Configs/TalentTreeData.h"
#include "Meta/Talents/Configs/TalentTreeDataReader.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "UI/IconsConverter/Configs/IconsTextConfig.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextSpriteSet.h"

#include <memory>
#include <string>

namespace Meta::RecipeExecution::Demo {

namespace {

// Everything one scene needs, held together so that it lives and ends as a unit. Each call of
// BuildState makes a new one, so the two scenes do not share a profile or services.
struct DemoState {
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<Infrastructure::Demo::NoCommands> commands = std::make_shared<Infrastructure::Demo::NoCommands>();
    std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items;
    std::shared_ptr<Configs::MeltingRecipesDatabase> meltingDatabase;
    std::shared_ptr<Configs::CraftingRecipesDatabase> craftingDatabase;
    // One recorder takes the events of the talents, melting and crafting, and of the inventory
    // window's analytics.
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> analytics =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Quests::Services::QuestsWrapper> quests = std::make_shared<Quests::Services::QuestsWrapper>();
    std::shared_ptr<Talents::Services::TalentsService> talents;
    std::shared_ptr<Talents::Services::RecipeTalentsService> recipeTalents;
    std::shared_ptr<Services::MeltingService> melting;
    std::shared_ptr<Services::CraftingService> crafting;
    // The one window of the scene stays open as a popup.
    Infrastructure::Demo::NoWindows windows{1};
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons;
    // Held through the common interface, so that either window's presenter fits. It is set after
    // BuildState returns and is empty until then.
    std::shared_ptr<Windows::Common::IPresenter> presenter;

    // Disposes users before what they use: the presenter works with both services, and both
    // services work with recipeTalents. The null checks cover a state that ends before it was
    // fully built, for example when a step of BuildState throws.
    ~DemoState() {
        if (presenter) presenter->Dispose();
        if (crafting) crafting->Dispose();
        if (melting) melting->Dispose();
        if (recipeTalents) recipeTalents->Dispose();
    }
};

// Keeps the services alive with the window and moves the executions on every frame.
class DemoTicker final : public engine::Component {
public:
    // Shared ownership that keeps the state alive after the scene callback has returned.
    std::shared_ptr<DemoState> state;

protected:
    void Update() override {
        // The state is assigned only after AddComponent has returned, so the component exists for
        // a moment without one.
        if (!state) return;
        state->melting->Tick();
        state->crafting->Tick();
    }
};

// Builds from the bottom up: icons, profile, providers, databases, talents and then the two
// services, as each constructor takes objects made before it. After that it fills the profile and
// starts a few executions, so that the window opens with something to show.
std::shared_ptr<DemoState> BuildState() {
    auto state = std::make_shared<DemoState>();
    auto iconsConfig = std::make_shared<UI::IconsConverter::Configs::IconsTextConfig>(
        UI::IconsConverter::Configs::IconsTextConfig::Load());
    state->icons = std::make_shared<UI::IconsConverter::Providers::IconTextProvider>(iconsConfig);
    state->icons->Initialize();
    // Registers each icon under its index text in the default sprite set, from the same config the
    // icon provider uses.
    for (const auto& data : iconsConfig->datas) engine::ui::TextSpriteSet::Default()->Add(data.indexText, data.icon);
    state->profile = Infrastructure::Demo::DemoProfile::Create();
    // The wallet and the resources sit on the same profile, which the talents and both services
    // also receive, so they all work on one set of data.
    state->wallet = std::make_shared<::Meta::Data::Providers::PlayerCurrencyProvider>(state->profile);
    state->resources =
        std::make_shared<Game::Resources::Providers::PlayerResourcesProvider>(state->profile, state->commands);
    state->items =
        std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load());
    state->meltingDatabase =
        std::make_shared<Configs::MeltingRecipesDatabase>(Configs::RecipesDatabaseReader::LoadMelting());
    state->craftingDatabase =
        std::make_shared<Configs::CraftingRecipesDatabase>(Configs::RecipesDatabaseReader::LoadCrafting());
    auto tree = std::make_shared<Talents::Configs::TalentTreeData>(Talents::Configs::TalentTreeDataReader::Load());
    state->talents = std::make_shared<Talents::Services::TalentsService>(
        tree, state->profile, state->resources, state->wallet, state->quests,
        std::make_shared<Analytics::Commands::TalentUnlockedEvent>(state->profile, state->analytics));
    state->recipeTalents = std::make_shared<Talents::Services::RecipeTalentsService>(state->talents);
    state->recipeTalents->Initialize();
    // Put straight into the profile without a price, unlike the talents below, which go through a
    // purchase.
    state->profile->TryAddTalent("base_talent");
    // The craft tree far enough that both tabs are open.
    for (const char* id : {"fuel_talent", "drone_talent", "melting_talent", "crafting_talent", "trade_talent"}) {
        std::shared_ptr<const Talents::Configs::TalentNodeData> node;
        // Runs through the whole list without stopping, so if an id occurred twice the last node
        // would be taken. Empty entries are passed over.
        for (const auto& candidate : tree->allTalents)
            if (candidate && candidate->id == id) node = candidate;
        // An unknown id or a node without talent data is skipped, and the loop goes on with the
        // next id. This also guards the front() calls below, which need a non-empty list.
        if (!node || node->talentData.empty()) continue;
        // Grants the price of the node's first data entry just before buying it, so the purchase
        // does not depend on what the new profile holds. A price of 10 of one item and 50 coins,
        // say, adds just those amounts.
        for (const auto& price : node->talentData.front().resourcePrice)
            state->resources->AddResource(price.itemId, price.count);
        state->wallet->AddCoins(node->talentData.front().coinsPrice);
        // The result is not looked at: a purchase that does not go through leaves the talent
        // locked and the granted price in the profile.
        state->talents->TryPurchaseTalent(id, "debug");
    }
    // One time service for melting and crafting, so both read the same clock.
    auto time = std::make_shared<GameTime::Services::TimeService>();
    auto meltEvent = std::make_shared<Analytics::Commands::MeltEvent>(state->analytics);
    auto craftEvent = std::make_shared<Analytics::Commands::CraftEvent>(state->analytics);
    // Takes the same arguments as the crafting service below, apart from the recipe database and
    // the booster service, which belong to the execution type. Both receive the melt and the craft
    // event.
    state->melting = std::make_shared<Services::MeltingService>(
        state->profile, state->resources, state->meltingDatabase,
        std::make_shared<MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService>(), time,
        state->recipeTalents, state->quests, meltEvent, craftEvent);
    state->crafting = std::make_shared<Services::CraftingService>(
        state->profile, state->resources, state->craftingDatabase,
        std::make_shared<MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService>(), time,
        state->recipeTalents, state->quests, meltEvent, craftEvent);
    // Both services are initialised before recipes, slots and executions are added below.
    state->melting->Initialize();
    state->crafting->Initialize();

    // Stock for the recipes, added after the talent purchases and before the first
    // TryStartExecution, because an execution takes its ingredients from what the player holds.
    for (auto [id, count] : std::initializer_list<std::pair<const char*, double>>{{"iron_ore", 45},
                                                                                  {"silicon", 12},
                                                                                  {"gold_ore", 4},
                                                                                  {"stone", 230},
                                                                                  {"iron_ingot", 5},
                                                                                  {"glass", 1},
                                                                                  {"iron_plate", 2}})
        state->resources->AddResource(id, count);
    state->wallet->AddCoins(2500);
    state->wallet->AddHard(30);
    // Opens a second recipe and adds one slot, as each recipe in progress fills a slot of its own
    // and glass is to run beside iron_ingot.
    state->profile->AddOpenedRecipeExecutionRecipe(RecipeExecutionType::Melting, "glass");
    state->profile->IncreaseOpenedRecipeExecutionSlotsCounter(RecipeExecutionType::Melting);
    state->melting->TryStartExecution("iron_ingot");
    // The same recipe again: a recipe has a single entry, so this makes a queue of two in one slot
    // instead of filling another.
    state->melting->TryStartExecution("iron_ingot");
    state->melting->TryStartExecution("glass");
    // Moves the start 35 seconds into the past, so the glass slot appears partly done: an
    // execution of 60 seconds would show 25 left. The entry is null when the start above did not
    // go through.
    if (auto entry = state->melting->GetInProgressSlotData("glass"))
        entry->SetStartDateInSeconds(entry->StartDateInSeconds() - 35);
    state->crafting->TryStartExecution("iron_plate");
    // Ticks once after the start date was moved and before a window is built on this state,
    // instead of leaving the first progress step to the first frame.
    state->melting->Tick();
    state->crafting->Tick();
    return state;
}

void Stretch(engine::GameObject& window, engine::GameObject& canvas) {
    Infrastructure::Demo::DemoStage::Stretch(window, canvas);
    // Puts the window at its anchors with no offset, once the shared helper has stretched it.
    engine::ui::RectTransform::Of(&window)->SetAnchoredPosition({0, 0});
}

}  // namespace

// Only registers the scenes. The state, window and presenter are made inside the callbacks, so
// registering alone builds nothing.
void RecipeExecutionDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        auto* canvas = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto state = BuildState();
        auto* root = engine::GameObject::Create("RecipeExecutionWindow");
        // The template takes the item and recipe databases, so the state has to be built before
        // the window.
        View::RecipeExecutionWindowTemplate::Build(*root, state->items, state->craftingDatabase,
                                                   state->meltingDatabase);
        Stretch(*root, *canvas);
        // The collaborators are matched by position, so their order must follow the struct's
        // fields.
        auto model =
            std::make_shared<Models::RecipeExecutionWindowModel>(Models::RecipeExecutionWindowModel::Collaborators{
                state->recipeTalents, state->profile, state->wallet, state->resources, state->items,
                state->meltingDatabase, state->craftingDatabase});
        // The view is fetched from the root, which works only after the template has built it
        // there. The nullptr arguments are collaborators this scene does not supply.
        auto presenter = std::make_shared<Presenters::RecipeExecutionWindowPresenter>(
            model, root->GetComponent<View::RecipeExecutionWindowView>(), state->windows, state->commands, nullptr,
            state->melting, state->crafting, state->quests, nullptr, nullptr, state->icons);
        // Stored before the window is constructed, so the state's destructor can dispose the
        // presenter from then on.
        state->presenter = presenter;
        // Started without waiting for its result; the ticker is attached whether or not the
        // construction has finished.
        presenter->ConstructWindow().Forget();
        // Hands the state to the window. Without this the local pointer would be the last owner,
        // and the destructor would dispose the presenter and services as the callback returns.
        root->AddComponent<DemoTicker>()->state = state;
    });
    // Follows the same steps for the inventory, on a state of its own with the same stock and
    // running executions.
    engine::SceneManager::RegisterScene(InventorySceneName, -1, [](engine::Scene&) {
        auto* canvas = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto state = BuildState();
        auto* root = engine::GameObject::Create("InventoryWindow");
        Inventory::View::InventoryWindowTemplate::Build(*root);
        Stretch(*root, *canvas);
        auto config = std::make_shared<Inventory::Configs::InventoryViewConfig>(
            Inventory::Configs::InventoryViewConfigReader::Load());
        auto model = std::make_shared<Inventory::Models::InventoryWindowModel>(
            config, state->resources, state->items, state->recipeTalents, state->wallet, state->profile);
        // Also receives both execution services, which is why the full state is built for this
        // window too.
        auto presenter = std::make_shared<Inventory::Presenters::InventoryWindowPresenter>(
            model, root->GetComponent<Inventory::View::InventoryWindowView>(), state->windows, state->commands,
            state->quests, nullptr,
            std::make_shared<Analytics::Services::GameAnalytics>(state->profile, state->analytics), state->icons,
            state->melting, state->crafting, std::make_shared<Inventory::Services::InventoryActionTransmitter>());
        state->presenter = presenter;
        presenter->ConstructWindow().Forget();
        // Keeps the state alive here as well, and lets melting and crafting go on while the
        // inventory is shown.
        root->AddComponent<DemoTicker>()->state = state;
    });
}

}  // namespace Meta::RecipeExecution::Demo
