/*
 * Drives the whole talents window through its view, as a player would: a test selects a node,
 * presses a button in the info panel and then checks levels, balances, the panel and the lobby.
 * FlowWorld connects the presenter, the view, the lobby and the skip service, and opens the window
 * before the test body starts. Missing resources can be skipped for hard currency or for a
 * rewarded video, depending on the price of the skip. Commands are only noted and videos are
 * answered by the test, so no shop or advertisement is needed.
 */
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "Meta/Talents/Models/TalentsWindowModel.h"
#include "Meta/Talents/Events/CloseTalentInfoEvent.h"
#include "Meta/Talents/Presenters/TalentsWindowPresenter.h"
#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/View/GrayscaleImage.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Talents/View/TalentsWindowTemplate.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/src/Meta/Talents/SkipWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

using namespace TalentsTests;
using Meta::Talents::View::TalentInfoPanel;

// Notes which async commands are asked for; has none of them.
class NotingCommands final : public Infrastructure::Commands::ICommandsService {
public:
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    // Only asynchronous requests are noted; this one just returns null. The using-declarations
    // above keep any other overloads of the base visible, which the overrides would otherwise
    // hide.
    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>&) override {
        return nullptr;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>& type) override {
        // Noted before null is returned, so a request counts even though no command can run.
        asked.emplace_back(type.type);
        return nullptr;
    }
    int Asked(const std::type_info& type) const {
        int count = 0;
        for (const auto& t : asked) count += t == std::type_index(type) ? 1 : 0;
        return count;
    }
    std::vector<std::type_index> asked;
};

// "target": 3 gears (24 hard: a hard skip) and 50 coins, then a free level; "other": 2
// gears (16 hard: a video); "locked" waits behind "target"; "core" asks for the core.
std::shared_ptr<TalentTreeData> Tree() {
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    auto target = Node("target", {Level(50, {{"gear", 3}}), Level(0)}, {"base_talent"});
    target->position = {0, 300};
    auto other = Node("other", {Level(0, {{"gear", 2}})}, {"base_talent"});
    other->position = {300, 0};
    // Free, but its prerequisite starts unopened, so only the prerequisite keeps it closed.
    auto locked = Node("locked", {Level(0)}, {"target"});
    locked->position = {0, 600};
    auto core = Node("core", {Level(0, {{"core_crystal", 1}})}, {"base_talent"});
    core->position = {600, 0};
    tree->droneTalents = {target, other, locked, core};
    tree->SetupAllTalentsList();
    return tree;
}

// The talents window with its presenter over the skip world, opened as the lobby's
// feature window.
struct FlowWorld {
    // `prepare` sets up the skip world and the save before the window opens.
    explicit FlowWorld(std::shared_ptr<TalentTreeData> tree = Tree(),
                       const std::function<void(SkipWorld&)>& prepare = {})
        : skip(std::move(tree)) {
        // With this recipe a missing gear costs 8 hard to skip: 24 for the three of "target", 16
        // for the two of "other".
        skip.crafting->recipes = {Recipe("gear", {}, 160)};
        // Exactly the coin price of the first "target" level, so gears are all it lacks and a skip
        // can complete the purchase.
        skip.talents.wallet->AddCoins(50);
        // Runs after the defaults, so it can replace them, and before the window is built, so that
        // the window opens on the prepared save.
        if (prepare) prepare(skip);
        lobby->Initialize();
        Meta::Talents::View::TalentsWindowTemplate::Register();
        root = engine::GameObject::Create("TalentsWindow");
        Meta::Talents::View::TalentsWindowTemplate::Build(*root);
        root->SetActive(true);
        view = root->GetComponent<Meta::Talents::View::TalentsWindowView>();
        // The comma expression among the arguments calls Service() first, drops its result and
        // then passes the service member.
        presenter = std::make_shared<Meta::Talents::Presenters::TalentsWindowPresenter>(
            std::make_shared<Meta::Talents::Models::TalentsWindowModel>(skip.talents.talents), view, *windows, commands,
            transmitter, (skip.Service(), skip.service), skip.talents.wallet, skip.talents.resources, nullptr, items,
            lobby);
        auto opening = presenter->ConstructWindow();
        // Construction is a task that can span frames, so the loop is stepped until it completes
        // before the window is opened.
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        opening.GetResult();
        // Links the presenter's type to the feature. The opener does nothing, because the popup is
        // opened directly below.
        lobby->RegisterFeatureWindow<Meta::Talents::Presenters::TalentsWindowPresenter>(
            Meta::LockButton::FeatureType::Talents, [] { return tasks::Task<void>::Completed(); });
        // The back window is shown before the popup, so both are open when a test closes the
        // talents window.
        lobby->TryShowBackLobbyWindow();
        windows->OpenPopup(presenter);
    }
    // The lobby and the window service are disposed while the view and the presenter still exist;
    // the object tree goes after them, and the members are destroyed last.
    ~FlowWorld() {
        lobby->Dispose();
        windows->Dispose();
        engine::Object::DestroyImmediate(root);
    }

    TalentInfoPanel& Panel() { return *view->talentInfoPanel; }
    bool Active(engine::Component* component) { return component->GetGameObject()->ActiveSelf(); }
    bool Active(engine::GameObject* object) { return object->ActiveSelf(); }
    int Index(const std::string& id) { return skip.talents.talents->GetTalentIndex(id); }

    Tests::FrameLoop loop;
    SkipWorld skip;
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    // Must stay declared after windows: members are initialized in declaration order and this
    // initializer uses it.
    std::shared_ptr<Meta::Lobby::Services::LobbyService> lobby =
        std::make_shared<Meta::Lobby::Services::LobbyService>(windows);
    std::shared_ptr<NotingCommands> commands = std::make_shared<NotingCommands>();
    // Names "core_crystal" as the core resource, so the price of the "core" node is treated as a
    // core price.
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items = std::make_shared<Game::Items::Configs::ItemsDatabase>(
        "items", "core_crystal", std::vector<std::shared_ptr<const Game::Items::Configs::ResourceConfig>>{});
    std::shared_ptr<Meta::Talents::Services::TalentsActionTransmitter> transmitter =
        std::make_shared<Meta::Talents::Services::TalentsActionTransmitter>();
    engine::GameObject* root = nullptr;
    Meta::Talents::View::TalentsWindowView* view = nullptr;
    std::shared_ptr<Meta::Talents::Presenters::TalentsWindowPresenter> presenter;
};

TEST(TalentsWindowFlow, HardSkipBuysTheResourcesThenTheLevel) {
    FlowWorld world;
    world.skip.talents.wallet->AddHard(30);
    std::vector<std::string> heardBuys;
    auto heard = world.transmitter->OnBuyTalentClick().Subscribe([&](const std::string& id) {
        // Tutorials hear of the click before the purchase runs.
        EXPECT_EQ(world.Index(id), -1);
        heardBuys.push_back(id);
    });
    world.view->SelectNode("target");
    auto& panel = world.Panel();
    ASSERT_TRUE(world.Active(panel.hardCurrencySkipButton.Get()));
    EXPECT_FALSE(world.Active(panel.rewardVideoSkipButton.Get()));
    EXPECT_EQ(panel.hardCurrencySkipText->GetText(), "24");

    panel.hardCurrencySkipButton->Press();
    EXPECT_EQ(heardBuys, std::vector<std::string>{"target"});
    EXPECT_EQ(world.Index("target"), 0);
    // 30 owned less the 24 of the skip.
    EXPECT_EQ(world.skip.talents.wallet->GetHardCount(), 6);
    EXPECT_EQ(world.skip.talents.analytics->Events().back().Parameters.at("method").get<std::string>(), "hard");
    // Shown again for the next level, which needs nothing: no skip offer.
    EXPECT_EQ(panel.levelText->GetText(), "LEVEL: 1/2");
    EXPECT_FALSE(world.Active(panel.skipButtonRoot.Get()));
    EXPECT_EQ(world.view->Nodes().at("target")->levelView->levelText->GetText(), "1/2");
    EXPECT_EQ(world.commands->Asked(typeid(Meta::Shop::Commands::ShowShopWindowForcedCommand)), 0);
}

TEST(TalentsWindowFlow, RefusedHardSkipOpensTheShopAndBuysNothing) {
    FlowWorld world;
    // One less than the 24 the skip costs, so the wallet refuses.
    world.skip.talents.wallet->AddHard(23);
    world.view->SelectNode("target");
    auto& button = *world.Panel().hardCurrencySkipButton;
    button.Press();
    EXPECT_TRUE(button.Interactable()) << "usable again after the refusal";
    EXPECT_EQ(world.commands->Asked(typeid(Meta::Shop::Commands::ShowShopWindowForcedCommand)), 1);
    // The refusal comes before anything is granted: neither the level nor the hard balance has
    // moved.
    EXPECT_EQ(world.Index("target"), -1);
    EXPECT_EQ(world.skip.talents.wallet->GetHardCount(), 23);
}

TEST(TalentsWindowFlow, RewardedSkipBuysTheNodeItWasAskedFor) {
    FlowWorld world;
    world.view->SelectNode("other");
    auto& panel = world.Panel();
    auto& video = *panel.rewardVideoSkipButton;
    ASSERT_TRUE(world.Active(&video));

    video.Press();
    EXPECT_FALSE(video.Interactable()) << "one video at a time";
    // A refused or unfinished video frees the button again and buys nothing.
    world.skip.ads->Answer(false);
    EXPECT_TRUE(video.Interactable());
    EXPECT_EQ(world.Index("other"), -1);

    video.Press();
    // Another node is shown while the video plays: the answer still buys "other".
    world.view->SelectNode("target");
    world.skip.ads->Answer(true);
    // The purchase goes by the node that was shown when the button was pressed, not by the one
    // shown when the answer arrives.
    EXPECT_EQ(world.Index("other"), 0);
    EXPECT_EQ(world.Index("target"), -1);
    EXPECT_EQ(world.skip.talents.analytics->Events().back().Parameters.at("method").get<std::string>(), "RV");
    // Both presses asked for a video, the refused one included.
    EXPECT_EQ(world.skip.ads->placements, (std::vector<std::string>{"skip_talent", "skip_talent"}));
}

TEST(TalentsWindowFlow, ClosingThePanelAndTheWindow) {
    FlowWorld world;
    int closedInfo = 0, manualClosings = 0;
    auto info = world.view->Root()->AddEventListener<Meta::Talents::Events::CloseTalentInfoEvent>(
        [&](Meta::Talents::Events::CloseTalentInfoEvent&) { ++closedInfo; });
    auto manual = world.lobby->OnManualClosingWindow().Subscribe([&] { ++manualClosings; });
    world.view->SelectNode("target");
    ASSERT_EQ(world.lobby->LastPresenter(), world.presenter.get());

    // This hides the panel and raises its event, but the window itself stays open.
    world.Panel().closeButton->Press();
    EXPECT_EQ(closedInfo, 1);
    EXPECT_FALSE(world.Active(&world.Panel()));

    // Taken before the window closes, because the lobby forgets its back window then and the order
    // check below still needs the pointer.
    auto* backLobby = world.lobby->BackLobbyPresenter();
    ASSERT_NE(backLobby, nullptr);
    world.view->exitButton->closeButton->Press();
    EXPECT_EQ(manualClosings, 1);
    EXPECT_EQ(world.lobby->LastPresenter(), nullptr);
    EXPECT_EQ(world.lobby->BackLobbyPresenter(), nullptr);
    // The back window is hidden first and the talents window after it.
    EXPECT_EQ(world.windows->hidden,
              (std::vector<const Windows::Common::IPresenter*>{backLobby, world.presenter.get()}));
}

TEST(TalentsWindowFlow, LockedNodesLookLocked) {
    FlowWorld world;
    auto& node = *world.view->Nodes().at("locked");
    EXPECT_EQ(node.State(), Meta::Talents::View::TalentNodeState::Closed);
    EXPECT_TRUE(node.iconGrayscale->IsGrayscale()) << "no lock icon of its own: its icon in grey";
    EXPECT_EQ(node.backImage->GetSprite(), engine::SpriteLibrary::Get(node.DefaultLockedBackIcon));
    EXPECT_FALSE(node.outlineImage->Enabled());
    EXPECT_FALSE(world.view->Nodes().at("target")->iconGrayscale->IsGrayscale());

    auto& panel = world.Panel();
    world.view->SelectNode("locked");
    EXPECT_FALSE(world.Active(panel.openRoot.Get()));
    EXPECT_TRUE(world.Active(panel.lockedRoot.Get()));
    EXPECT_TRUE(panel.lineImage->IsGrayscale());
    EXPECT_EQ(panel.talentIcon->GetSprite(), engine::SpriteLibrary::Get("talents/lock"));
    // The same panel serves every node, so showing an open node has to undo the grey line and the
    // lock icon left by the locked one.
    world.view->SelectNode("target");
    EXPECT_FALSE(panel.lineImage->IsGrayscale());
    EXPECT_EQ(panel.talentIconBack->GetSprite(), engine::SpriteLibrary::Get(node.DefaultBackIcon));
}

TEST(TalentsWindowFlow, TheBuyButtonTakesItsCoreLookForCorePrices) {
    FlowWorld world;
    auto& panel = world.Panel();
    // The image on the button's own object, whose sprite is swapped between the two looks.
    auto* look = panel.buyButton->GetGameObject()->GetComponent<engine::ui::Image>();
    world.view->SelectNode("core");
    EXPECT_EQ(look->GetSprite(), panel.purchaseForCoreSprite);
    EXPECT_NE(panel.coinsText->GetText().find("0/"), std::string::npos) << "the core as owned/price";
    // Going back to a node priced in coins must restore the normal sprite, since the button is
    // reused.
    world.view->SelectNode("target");
    EXPECT_EQ(look->GetSprite(), panel.purchaseNormalSprite);
}

// "drill" has two core levels of 30 damage and one damage level each, and is saved at
// index 4. Counted to its last level the drill breaks the ore's block: 48000 ore is
// then 10 hard, a video; with its first level only it would be 50 hard.
TEST(TalentsWindowFlow, ASavedCoreLevelPastTheTreeCountsAsItsLastInTheSkipOffer) {
    // The same level is used twice, so both together give 60 damage and two damage levels, while
    // the first alone gives 30 and one.
    const auto strike = Level(0, {}, Components(R"([{"type": "PlayerAddDamageRequest", "value": {"Value": 30}},
                                                    {"type": "PlayerAddDamageLevelRequest", "value": {"Value": 1}}])"));
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    auto drill = Node("drill", {strike, strike}, {"base_talent"}, true);
    drill->position = {300, 0};
    auto target = Node("target", {Level(0, {{"ore", 48000}})}, {"base_talent"});
    target->position = {0, 300};
    tree->droneTalents = {drill, target};
    tree->SetupAllTalentsList();
    FlowWorld world(tree, [](SkipWorld& skip) {
        skip.blockList = {Block(1, "ore", 0, 50)};
        // Five calls store index 4, although the last level of the drill has index 1.
        for (int i = 0; i < 5; ++i) skip.talents.world.profile->TryAddTalent("drill");
    });
    auto& panel = world.Panel();
    world.view->SelectNode("target");
    ASSERT_TRUE(world.Active(&panel));
    // The video offer proves that both drill levels were counted: the price of 50 hard with one
    // level would show the hard currency button instead.
    EXPECT_TRUE(world.Active(panel.rewardVideoSkipButton.Get()));
    EXPECT_FALSE(world.Active(panel.hardCurrencySkipButton.Get()));

    world.view->SelectNode("drill");
    // The panel and the node treat the stored index 4 as the last level too, so there is nothing
    // left to buy.
    EXPECT_TRUE(world.Active(panel.maxLevelText.Get()));
    EXPECT_FALSE(world.Active(panel.buyButton.Get()));
    EXPECT_EQ(world.view->Nodes().at("drill")->levelView->levelText->GetText(), "MAX");
}

}  // namespace
