/*
 * Drives the modules window through its real model, view, presenter and factory, with a test
 * window service and a command stub around them. The fixture prepares the world, and each test
 * changes the profile, wallet or inventory before opening the window where the opening itself has
 * to see the change. Tests then press buttons, click cards or simulate drops on the view, and read
 * the outcome from the view, the profile, the wallet, the claim provider and the lobby. Card
 * pointers are taken afresh after a redraw, since the panel rebuilds what it shows.
 */
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Modules/Commands/HideModulesWindowCommand.h"
#include "Meta/Modules/Configs/ModuleWindowConfig.h"
#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/Modules/Models/ModulesWindowModel.h"
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Modules/View/ModulesWindowTemplate.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "Meta/RewardsClaim/Commands/ShowRewardClaimWindowCommand.h"
#include "Meta/RewardsClaim/Models/RewardClaimWindowModel.h"
#include "Meta/RewardsClaim/Presenters/RewardClaimWindowPresenter.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowTemplate.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/src/Meta/Modules/ModulesWorld.h"
#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Meta::Modules;
using Meta::Currency::Data::GameResourceType;
using ModulesTests::ModulesWorld;

constexpr const char* kMergeTutorial = "MODULES_MERGE";

// The scene's commands as the window asks for them: the claim popup (over the test's
// window service), the shop and the hide command; counts what was asked.
class WindowCommands final : public Infrastructure::Commands::ICommandsService {
public:
    // The claim command is built once and shared by all requests, over the same window service and
    // claim provider the fixture inspects. That is how a roll's popup ends up in `windows->shown`.
    WindowCommands(std::shared_ptr<Windows::IWindowService> windows,
                   std::shared_ptr<Meta::RewardsClaim::Services::RewardsClaimProvider> claim)
        : _claim(std::make_shared<Meta::RewardsClaim::Commands::ShowRewardClaimWindowCommand>(std::move(windows),
                                                                                              std::move(claim))) {}
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>&) override {
        return nullptr;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>& type) override {
        // Recorded before the type is matched, so a request that gets a null answer is counted as
        // well. The name is kept because a type_info cannot be copied into the vector.
        asked.push_back(type.type.name());
        if (type.type == typeid(Meta::RewardsClaim::Commands::ShowRewardClaimWindowCommand)) return _claim;
        if (type.type == typeid(Commands::HideModulesWindowCommand))
            return std::make_shared<Commands::HideModulesWindowCommand>();
        return nullptr;
    }
    // Counts requests, not runs: asking for the same command twice gives 2 even if neither was
    // executed.
    int Asked(const std::type_info& type) const {
        int n = 0;
        for (const auto& name : asked) n += name == type.name() ? 1 : 0;
        return n;
    }
    std::vector<std::string> asked;

private:
    std::shared_ptr<Meta::RewardsClaim::Commands::ShowRewardClaimWindowCommand> _claim;
};

// Gives both roll types a table with the same content, so a test can use either and expect the
// same modules.
std::shared_ptr<Configs::RollModuleDatabase> Rolls(const Configs::ModulesDatabase& database) {
    auto rolls = std::make_shared<Configs::RollModuleDatabase>();
    for (auto type : {Data::RollModuleType::BaseRoll, Data::RollModuleType::RollX10}) {
        auto table = std::make_shared<Configs::RollModuleConfig>();
        // Each row is a module with its level, then its weight. The weights 1, 1 and 2 add up to
        // 4, which gives the 25%, 25% and 50% that the roll info test expects; changing a weight
        // here changes those texts.
        table->rollData.push_back({{database.GetItem("drill"), 0}, 1});
        table->rollData.push_back({{database.GetItem("tank"), 1}, 1});
        table->rollData.push_back({{database.GetItem("drill"), 2}, 2});
        rolls->itemsDictionary.push_back({type, table});
    }
    return rolls;
}

class ModulesWindowPresenterTest : public Tests::UiWidgetTest {
protected:
    ModulesWindowPresenterTest() = default;
    // Replaces the default initializer of `w` for fixtures that need their own talent tree. The
    // tree has to go in at construction, because members declared after `w` are already built from
    // its profile.
    explicit ModulesWindowPresenterTest(std::shared_ptr<TalentsTests::TalentTreeData> tree)
        : w{ModulesTests::Database(), Rolls(*ModulesTests::Database()), std::move(tree)} {}

    void SetUp() override {
        UiWidgetTest::SetUp();
        // Open() loads the window by this template's path, so the template must be registered
        // before any test body runs.
        View::ModulesWindowTemplate::Register();
        windows->answerShowsWithBackLobby = false;
        lobby->Initialize();
        // The merge tab is tied to the tutorial named here. Tests that use the tab mark this same
        // name as completed before opening the window.
        config->MergeModuleTutorial = kMergeTutorial;
    }
    void TearDown() override {
        // The presenter goes first because it was built on the lobby and the window service, which
        // are disposed next. The base class, which supplies the canvas, is torn down last.
        presenter.reset();
        lobby->Dispose();
        windows->Dispose();
        UiWidgetTest::TearDown();
    }

    // Builds the window the way a running scene would: model, view from the prefab, presenter,
    // then the asynchronous construction. It can be called again within a test; `view` and
    // `presenter` then refer to the newest window, while the earlier window object is not
    // destroyed here.
    void Open() {
        auto model =
            std::make_shared<Models::ModulesWindowModel>(w.modules, w.rolls, w.talents.talents, tutorials, config);
        auto* object =
            engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(View::ModulesWindowTemplate::Path));
        object->GetTransform()->SetParent(Canvas()->GetTransform(), false);
        view = object->GetComponent<View::ModulesWindowView>();
        presenter = std::make_shared<Presenters::ModulesWindowPresenter>(
            model, view, *windows, commands, factory,
            std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>>{}, claim, lobby,
            transmitter);
        auto opening = presenter->ConstructWindow();
        // Construction does not finish within the call, so frames are stepped before its result is
        // read. A failed assertion here leaves only Open(), not the calling test, which would go
        // on with `view` and `presenter` already set.
        Step(2);
        ASSERT_TRUE(opening.IsCompleted());
        opening.GetResult();
    }

    std::vector<View::DraggableModuleView*> Cards() const {
        std::vector<View::DraggableModuleView*> cards;
        // The panel's list may hold empty handles and inactive views, so only cards that are
        // actually shown are counted.
        for (const auto& card : view->inventoryPanel->Views)
            if (card.Get() && card->GetGameObject()->ActiveSelf()) cards.push_back(card.Get());
        return cards;
    }
    View::ModuleSlot* ActiveSlot(int i) const { return view->dronePreviewPanel->activeSlots[i].Get(); }
    View::MergeModuleSlot* MergeSlot(int i) const { return view->mergeModulesPanel->slots[i].Get(); }
    /// Drops the card as the inventory panel does at the end of a drag over `target`.
    bool Drop(View::DraggableModuleView* card, engine::GameObject* target) {
        engine::ui::RaycastResult hit;
        hit.gameObject = target;
        // The result does not tell whether a module was equipped. A slot of another category also
        // returns true although nothing is equipped, and the break slot returns false although it
        // opens its panel.
        return view->inventoryPanel->TryFindRaycast({hit}, card);
    }
    static std::string Text(const engine::Handle<engine::ui::Text>& text) { return text->GetText(); }

    // Members are initialized in declaration order, and several below are built from earlier ones:
    // the lobby and the commands from `windows`, the commands also from `claim`, the tutorials
    // from `w`, the factory from `pool`. Keep that order when adding or moving a field.
    ModulesWorld w{ModulesTests::Database(), Rolls(*ModulesTests::Database())};
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    std::shared_ptr<Meta::Lobby::Services::LobbyService> lobby =
        std::make_shared<Meta::Lobby::Services::LobbyService>(windows);
    std::shared_ptr<Meta::RewardsClaim::Services::RewardsClaimProvider> claim =
        std::make_shared<Meta::RewardsClaim::Services::RewardsClaimProvider>();
    std::shared_ptr<WindowCommands> commands = std::make_shared<WindowCommands>(windows, claim);
    // Uses the world's own profile, so it works on the same save as the window. The database is
    // empty and no test here starts a tutorial through the service, which is why the remaining
    // arguments can be null.
    std::shared_ptr<Meta::Tutorials::Services::TutorialService> tutorials =
        std::make_shared<Meta::Tutorials::Services::TutorialService>(
            w.talents.world.profile, std::make_shared<Meta::Tutorials::Configs::TutorialDatabase>(), nullptr, nullptr,
            nullptr);
    std::shared_ptr<Configs::ModuleWindowConfig> config = std::make_shared<Configs::ModuleWindowConfig>();
    std::shared_ptr<Pools::DraggableModulesViewPool> pool =
        std::make_shared<Pools::DraggableModulesViewPool>(Configs::ModulesUiConfig::Default().draggableModuleView);
    std::shared_ptr<Factories::DraggableModulesViewFactory> factory =
        std::make_shared<Factories::DraggableModulesViewFactory>(pool);
    std::shared_ptr<Transmitters::ModulesActionTransmitter> transmitter =
        std::make_shared<Transmitters::ModulesActionTransmitter>();
    std::shared_ptr<Presenters::ModulesWindowPresenter> presenter;
    View::ModulesWindowView* view = nullptr;
};

TEST_F(ModulesWindowPresenterTest, OpeningAddsMissingSlotsClearsMergeMarksAndShowsTheDroneTab) {
    auto drill = w.Add("drill", 0);
    w.Add("tank", 1);
    // Stands for a mark left over in a save: no merge slot holds the drill, so opening has to
    // clear the flag by itself.
    drill->selectedForMerge = true;
    // With no slot keys at all, opening must create one for each category from 0 to 3, empty ones
    // included.
    w.Profile().ActiveModules().clear();
    w.talents.wallet->AddCurrency(GameResourceType::Hard, 1);
    Open();

    ASSERT_EQ(w.Profile().ActiveModules().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ActiveSlot(i)->GetGameObject()->ActiveSelf()) << i;
        EXPECT_EQ(static_cast<int>(ActiveSlot(i)->Category()), i) << "slot i is category i";
    }
    EXPECT_FALSE(drill->selectedForMerge);
    EXPECT_EQ(Cards().size(), 2u);
    EXPECT_FALSE(view->IsMergePanelActive());
    EXPECT_TRUE(view->dronePreviewPanel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(view->rollModuleView->rollOneText), "50");
    // Ten rolls have a price of their own, 450, rather than ten times the single 50.
    EXPECT_EQ(Text(view->rollModuleView->rollX10Text), "450");
    EXPECT_EQ(view->dronePreviewPanel->preview->levelText->GetText(), "LEVEL: 1");
}

// The root with two core levels, each a drone level and 5 damage.
class ModulesWindowPastLastTalentLevelTest : public ModulesWindowPresenterTest {
protected:
    ModulesWindowPastLastTalentLevelTest() : ModulesWindowPresenterTest(Tree()) {}
    // Static because the constructor calls it to make the base class's argument, when no part of
    // the object exists yet.
    static std::shared_ptr<TalentsTests::TalentTreeData> Tree() {
        const auto level = TalentsTests::Level(0, {}, TalentsTests::Components(R"([
            {"type": "AddDroneLevelRequest", "value": {"Value": 1}},
            {"type": "PlayerAddDamageRequest", "value": {"Value": 5}}])"));
        auto tree = std::make_shared<TalentsTests::TalentTreeData>();
        tree->startNode = TalentsTests::Node("base_talent", {level, level}, {}, true);
        tree->startFocusNode = tree->startNode;
        // Called after the root is assigned, since the list of talents is gathered from the tree
        // as it stands.
        tree->SetupAllTalentsList();
        return tree;
    }
};

TEST_F(ModulesWindowPastLastTalentLevelTest, ASavedTalentLevelPastTheTreeCountsAsItsLast) {
    // Five additions leave the saved level at index 4, while the tree ends at index 1. Both
    // existing levels then count once: 1 + 1 gives drone level 2, and 5 + 5 gives damage 10. The
    // missing three levels add nothing.
    for (int i = 0; i < 5; ++i) w.Profile().TryAddTalent("base_talent");  // index 4 of 0..1
    Open();
    EXPECT_EQ(w.talents.talents->GetDroneLevel(), 2) << "what the drone preview is given";
    const auto* damage = view->dronePreviewPanel->parametersContainer->parametersText[0].Get();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->valueText->GetText(), "10") << "both levels' damage";
}

TEST_F(ModulesWindowPresenterTest, TheMergeTabOpensWithTheMergeTutorial) {
    struct Case {
        const char* name;
        bool started;
        bool completed;
        bool interactable;
    };
    // Launched in the record but not running in this scene: the tab stays closed.
    for (const Case c : {Case{"neither", false, false, false}, Case{"saved, not running", true, false, false},
                         Case{"completed", false, true, true}}) {
        SCOPED_TRACE(c.name);
        auto& data = w.Profile().TutorialsData();
        // The cases share one profile, so the record of the previous case is wiped before each
        // window is opened.
        data.Tutorial.clear();
        data.Completed.clear();
        if (c.started) data.Tutorial = kMergeTutorial;
        if (c.completed) data.MarkAsCompleted(kMergeTutorial);
        Open();
        EXPECT_EQ(view->mergeModulesButton->Interactable(), c.interactable);
        // Making the window interactive again must not unlock the merge tab: the button still
        // follows the tutorial record, not the last call.
        presenter->Tutorial().MakeInteractive(true);
        EXPECT_EQ(view->mergeModulesButton->Interactable(), c.interactable);
        // Locking treats the controls differently: the tab and sorting buttons stay visible but
        // stop responding, while the exit button is hidden altogether.
        presenter->Tutorial().MakeInteractive(false);
        EXPECT_FALSE(view->dronePreviewButton->Interactable());
        EXPECT_FALSE(view->exitButton->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(view->inventoryPanel->changeSortingButton->Interactable());
    }
}

TEST_F(ModulesWindowPresenterTest, ATabChangeReleasesTheModulesChosenForMerging) {
    w.Profile().TutorialsData().MarkAsCompleted(kMergeTutorial);
    // All four can be merged: drills of level 0 and a tank of level 1.
    for (int i = 0; i < 3; ++i) w.Add("drill", 0);
    w.Add("tank", 1);
    Open();

    view->mergeModulesButton->OnClick().Invoke();
    ASSERT_EQ(Cards().size(), 4u);
    ASSERT_TRUE(view->IsMergePanelActive());
    // On the merge tab a click puts the module into a merge slot; on the drone tab the same call
    // opens the info panel.
    view->ClickInventoryModule(Cards().front());
    const auto chosen = w.modules->MergeModules()[0];
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->selectedForMerge);
    // The 3 are the level 0 drills, so the chosen one stays in the list and the level 1 tank drops
    // out.
    EXPECT_EQ(Cards().size(), 4u - 1u) << "the merge tab lists the candidates of the chosen module's kind";

    // Leaving the tab must undo the choice in both places that hold it, the module's own flag and
    // the merge slots. A flag left set would outlive the slot it belonged to.
    view->dronePreviewButton->OnClick().Invoke();
    EXPECT_FALSE(chosen->selectedForMerge);
    for (const auto& slot : w.modules->MergeModules()) EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(Cards().size(), 4u);
}

TEST_F(ModulesWindowPresenterTest, ThreeMergeTapsFillTheSlotsAndTheButtonMerges) {
    w.Profile().TutorialsData().MarkAsCompleted(kMergeTutorial);
    for (int i = 0; i < 3; ++i) w.Add("drill", 0);
    Open();
    view->mergeModulesButton->OnClick().Invoke();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(view->mergeModulesPanel->tryMergeButton->Interactable()) << i;
        // The cards are read again on each pass because a click changes the list. Chosen cards
        // remain in it, so the search skips those already marked; otherwise a pass could pick the
        // same module twice and leave a slot empty.
        auto cards = Cards();
        auto it = std::find_if(cards.begin(), cards.end(),
                               [](auto* card) { return !card->BaseView()->Data()->selectedForMerge; });
        ASSERT_NE(it, cards.end());
        view->ClickInventoryModule(*it);
    }
    EXPECT_TRUE(view->mergeModulesPanel->tryMergeButton->Interactable());
    view->ClickInventoryModule(Cards().front());  // all three slots taken: nothing changes
    view->mergeModulesPanel->tryMergeButton->OnClick().Invoke();
    // The three level 0 drills are used up and one drill of level 1 takes their place, so the
    // inventory goes from 3 to 1.
    ASSERT_EQ(w.Inventory().size(), 1u);
    EXPECT_EQ(w.Inventory()[0]->level, 1);
}

TEST_F(ModulesWindowPresenterTest, DropsEquipByTheSlotsCategoryAndTheBreakSlotOffersThePayout) {
    auto drill = w.Add("drill", 1);
    Open();
    auto* card = Cards().front();

    // The drill is of category 0, so slot 1 must turn it down and keep its null entry.
    EXPECT_TRUE(Drop(card, ActiveSlot(1)->GetGameObject())) << "a slot of another category";
    EXPECT_EQ(w.Profile().ActiveModules().at(1), nullptr);
    EXPECT_EQ(Cards().size(), 1u) << "the redraw puts the card back";

    // The card is fetched again because the refused drop redrew the inventory, and the earlier
    // pointer may no longer be the one shown.
    EXPECT_TRUE(Drop(Cards().front(), ActiveSlot(0)->GetGameObject()));
    EXPECT_EQ(w.Profile().ActiveModules().at(0), drill);
    EXPECT_EQ(ActiveSlot(0)->ModuleView()->Data(), drill);
    EXPECT_TRUE(Cards().empty());

    auto tank = w.Add("tank", 0);
    // The window is already open and its list is empty, so the update is raised to have the tank's
    // card drawn before `Cards().front()` reads it.
    w.modules->ModulesUpdated().Raise();
    auto* breakSlot = view->GetGameObject()->GetComponentInChildren<View::BreakModuleView>();
    ASSERT_NE(breakSlot, nullptr);
    // Dropping on the break slot only makes the offer. The tank is lost and the coins are paid
    // when the button is pressed, so a drop by mistake can still be left without effect.
    EXPECT_FALSE(Drop(Cards().front(), breakSlot->GetGameObject()));
    ASSERT_TRUE(view->breakModulePanel->root->ActiveSelf());
    EXPECT_EQ(Text(view->breakModulePanel->priceText), "100");
    view->breakModulePanel->breakButton->OnClick().Invoke();
    EXPECT_FALSE(view->breakModulePanel->root->ActiveSelf());
    // The drill is still equipped in slot 0. The inventory is empty all the same, because equipped
    // modules are not part of it.
    EXPECT_TRUE(w.Inventory().empty());
    EXPECT_EQ(w.talents.wallet->GetCoinsCount(), 100);
    (void)tank;
}

TEST_F(ModulesWindowPresenterTest, TheInfoPanelEquipsAnInventoryModuleAndUnequipsASlot) {
    auto tank = w.Add("tank", 0);
    Open();
    view->ClickInventoryModule(Cards().front());
    auto* info = view->moduleInfoPanel.Get();
    ASSERT_TRUE(info->IsShown());
    EXPECT_TRUE(info->equipButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(info->unEquipButton->GetGameObject()->ActiveSelf());
    // No slot is named: the tank goes to slot 1 because that is its category, and the panel closes
    // once the module is equipped.
    info->equipButton->OnClick().Invoke();
    EXPECT_FALSE(info->IsShown());
    EXPECT_EQ(w.Profile().ActiveModules().at(1), tank);

    ActiveSlot(0)->button->OnClick().Invoke();
    EXPECT_FALSE(info->IsShown()) << "an empty slot has nothing to tell";
    ActiveSlot(1)->button->OnClick().Invoke();
    ASSERT_TRUE(info->IsShown());
    EXPECT_TRUE(info->unEquipButton->GetGameObject()->ActiveSelf());
    info->unEquipButton->OnClick().Invoke();
    // The slot keeps its key with a null value after unequipping, so `at(1)` finds an entry
    // instead of throwing.
    EXPECT_EQ(w.Profile().ActiveModules().at(1), nullptr);
    ASSERT_EQ(w.Inventory().size(), 1u);
    EXPECT_EQ(Cards().size(), 1u);
}

TEST_F(ModulesWindowPresenterTest, APaidRollHandsItsModulesToTheClaimWindowAndAnUnpaidOneOpensTheShop) {
    Open();
    // The wallet cannot cover 450 yet. The press must lead to the shop and leave no trace of a
    // roll, neither a popup nor ids waiting to be claimed. Shop openings are counted by the
    // world's commands, not by the window's `commands`.
    view->rollModuleView->rollX10Button->OnClick().Invoke();
    EXPECT_TRUE(windows->shown.empty());
    EXPECT_EQ(w.commands->shopOpenings, 1);
    EXPECT_TRUE(claim->ModuleIds().empty());

    // Exactly the price of ten rolls, so the purchase must also succeed when nothing is left over.
    w.talents.wallet->AddCurrency(GameResourceType::Hard, 450);
    view->rollModuleView->rollX10Button->OnClick().Invoke();
    ASSERT_EQ(claim->ModuleIds().size(), 10u);
    EXPECT_EQ(w.Inventory().size(), 10u) << "the claim shows modules already added";
    ASSERT_EQ(windows->shown.size(), 1u);
    EXPECT_EQ(windows->shown[0], Windows::WindowMode::Popup);
    EXPECT_EQ(Cards().size(), 10u);
}

TEST_F(ModulesWindowPresenterTest, RollInfoShowsTheChancesOfBothTables) {
    Open();
    view->rollModuleView->infoButton->OnClick().Invoke();
    auto* panel = view->rollModuleView->rollInfoPanel.Get();
    ASSERT_TRUE(panel->root->ActiveSelf());
    std::vector<std::string> percents;
    for (const auto& row : panel->rollX1Views)
        if (row->GetGameObject()->ActiveSelf()) percents.push_back(row->rarityPercentText->GetText());
    EXPECT_EQ(percents, (std::vector<std::string>{"25%", "25%", "50%"}));
    panel->okButton->OnClick().Invoke();
    EXPECT_FALSE(panel->root->ActiveSelf());
}

TEST_F(ModulesWindowPresenterTest, TutorialsLockCardsByTypeAndNeedACardToPointAt) {
    Open();
    // With an empty inventory there is no card to return, and the call throws rather than handing
    // back null. A tutorial step must therefore make sure that a card is shown first.
    EXPECT_THROW(presenter->Tutorial().GetFirstModuleInInventory(), std::runtime_error);
    w.Add("tank", 0);
    w.Add("drill", 0);
    w.modules->ModulesUpdated().Raise();
    // The lock goes by module id: drill cards stop being draggable and the tank's card stays free.
    presenter->Tutorial().MakeInventorySlotInteractive("drill", false);
    for (auto* card : Cards())
        EXPECT_EQ(card->Draggable()->interactable, card->BaseView()->Data()->ID != "drill")
            << card->BaseView()->Data()->ID;
    EXPECT_EQ(presenter->Tutorial().GetFirstModuleInInventory(), Cards().front());
    // The lock works while the info panel is closed, so a tutorial can set it before the player
    // opens a module.
    presenter->Tutorial().MakeEquipmentButtonInteractive(false);
    EXPECT_FALSE(view->moduleInfoPanel->equipButton->Interactable());
    EXPECT_EQ(presenter->Tutorial().GetRoot(), view->GetTransform());
}

TEST_F(ModulesWindowPresenterTest, ClosingHidesThePopupAndTellsTheLobby) {
    Open();
    // The lobby is told which presenter type is a feature window before the popup opens. The claim
    // presenter's type is not registered, which is what sets the two closings below apart.
    lobby->RegisterFeatureWindow<Presenters::ModulesWindowPresenter>(Meta::LockButton::FeatureType::Modules,
                                                                     [] { return tasks::Task<void>::Completed(); });
    windows->OpenPopup(presenter);
    ASSERT_EQ(lobby->LastPresenter(), presenter.get());
    int closings = 0;
    auto sub = lobby->OnManualClosingWindow().Subscribe([&] { ++closings; });

    // A claim window over the modules window closes without losing it.
    auto claimModel = std::make_shared<Meta::RewardsClaim::Models::RewardClaimWindowModel>(claim, w.database, factory);
    Meta::RewardsClaim::View::RewardClaimWindowTemplate::Register();
    auto* claimObject = engine::Object::Instantiate(
        *engine::Resources::Load<engine::Prefab>(Meta::RewardsClaim::View::RewardClaimWindowTemplate::Path));
    auto* claimView = claimObject->GetComponent<Meta::RewardsClaim::View::RewardClaimWindowView>();
    auto claimPresenter = std::make_shared<Meta::RewardsClaim::Presenters::RewardClaimWindowPresenter>(
        claimModel, claimView, *windows, nullptr,
        std::vector<std::shared_ptr<Meta::Lobby::Services::LobbyService>>{lobby});
    // Constructed directly instead of through `windows->OpenPopup`, so the modules window remains
    // the last presenter throughout.
    auto opening = claimPresenter->ConstructWindow();
    Step(2);
    opening.GetResult();
    claimView->RootUIElement()->DispatchEvent(UI::Components::Events::CloseWindowButtonEvent{});
    EXPECT_EQ(lobby->LastPresenter(), presenter.get());
    // Closing the claim popup is not a manual closing of the feature window, so subscribers hear
    // nothing yet. The count of 1 further down belongs to the exit button alone.
    EXPECT_EQ(closings, 0);

    view->exitButton->closeButton->OnClick().Invoke();
    ASSERT_FALSE(windows->hidden.empty());
    // Looks at the latest hide only, since the claim popup was closed over the same window service
    // before it.
    EXPECT_EQ(windows->hidden.back(), presenter.get());
    EXPECT_EQ(lobby->LastPresenter(), nullptr);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(commands->Asked(typeid(Commands::HideModulesWindowCommand)), 1);
}

}  // namespace
