/*
 * Checks the controllers through which tutorial steps find and lock parts of the lobby, map,
 * talents, modules, inventory, recipes and shop windows. The first test builds them by hand with
 * no window open and expects null answers and harmless actions. The second composes the whole
 * project, loads the lobby scene and follows one long path: the lobby controller's anchor and
 * highlight area feed the shade, the hand and a dialogue, and then the talents and shop windows
 * are opened on top. The steps of that path depend on each other, and what they use comes from the
 * scene's container, so all of it lies between loading and unloading the scene.
 */
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shop/Presenters/ShopWindowPresenter.h"
#include "Meta/Shop/View/ShopTutorialElements.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/InventoryTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyPlanetTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ShopTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/ITutorialClickAnchor.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTestDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Meta::Tutorials::Hud::Controllers;
using Meta::LockButton::FeatureType;
using Meta::RecipeExecution::RecipeExecutionType;

// A map that has no planets yet.
struct EmptyMap final : Meta::GlobalMap::Services::IGlobalMapService {
    // OnMapReady returns a reference, so the stub has to own an event for it to refer to. Nothing
    // in these tests raises it.
    core::Event<> ready;
    bool IsPlanetViewsCreated() const override { return false; }
    core::Event<>& OnMapReady() override { return ready; }
    engine::Vector2 GetGlobalMapSize() const override { return {}; }
    Meta::GlobalMap::View::GlobalMapView* GetGlobalMap() const override { return nullptr; }
    // Null for any id: this is the answer the map controller has to pass on for p_1 in the test
    // below.
    Meta::GlobalMap::View::GlobalMapPlanetView* GetGlobalMapPlanetView(const std::string&) const override {
        return nullptr;
    }
    std::optional<engine::Vector3> GetPlanetPosition(const std::string&) const override { return std::nullopt; }
    void RemovePlanetView(const std::string&) override {}
    // Already completed, so a caller that waits for the map would not hang.
    tasks::Task<> Initialize() override { return tasks::Task<>::Completed(); }
};

TEST(TutorialHUDControllers, WithTheirWindowsClosedQueriesAnswerNullAndActionsDoNothing) {
    // Declared first, so it is destroyed last and outlives the keeper and the controllers.
    Tests::FrameLoop loop;
    // No window is ever opened in this keeper, so every lookup of a window through it comes back
    // empty.
    auto keeper =
        std::make_shared<Windows::Keeper::WindowsKeeper>(std::make_shared<Tests::RecordingWindowService>(), nullptr);
    keeper->Initialize();
    LobbyTutorialHUDController lobby(keeper);
    LobbyPlanetTutorialHUDController planet(keeper);
    // The second argument is null, so none of the talents calls in this test may depend on it.
    TalentsTutorialHUDController talents(keeper, nullptr);
    ModuleTutorialHUDController modules(keeper);
    InventoryTutorialHUDController inventory(keeper);
    RecipesTutorialHUDController recipes(keeper);
    ShopTutorialHUDController shop(keeper);
    // The map controller works on the map service instead of the keeper, so its closed state comes
    // from the stub.
    GlobalMapTutorialHUDController map(std::make_shared<EmptyMap>());

    // Returning const void* lets queries with different pointer types share one table, and the
    // name tells which of them failed. The lambdas capture the controllers by reference and are
    // run only after the whole table is built.
    const std::vector<std::pair<const char*, std::function<const void*()>>> queries = {
        {"lobby root", [&] { return lobby.GetMechanicButtonRoot(FeatureType::Talents); }},
        {"lobby highlight", [&] { return lobby.GetMechanicButtonHighlight(FeatureType::Talents); }},
        {"lobby anchor", [&] { return lobby.GetMechanicButtonClickAnchor(FeatureType::Talents); }},
        {"play anchor", [&] { return lobby.GetPlayButtonClickAnchor(); }},
        {"open planet anchor", [&] { return planet.GetOpenPlanetButtonClickAnchor(); }},
        {"talent node", [&] { return talents.GetNode("fuel_talent"); }},
        {"info panel", [&] { return talents.GetInfoPanel(); }},
        {"info panel highlight", [&] { return talents.GetInfoPanelHighlight(); }},
        {"buy anchor", [&] { return talents.GetInfoPanelBuyButtonTutorialClickAnchor(); }},
        {"exit anchor", [&] { return talents.GetExitButtonTutorialClickAnchor(); }},
        {"merge tab", [&] { return modules.GetMergeTab(); }},
        {"merge tab anchor", [&] { return modules.GetMergeTabClickAnchor(); }},
        {"first module", [&] { return modules.GetFirstModuleInInventory(); }},
        {"equip anchor", [&] { return modules.GetEquipButtonClickAnchor(); }},
        {"merge highlight", [&] { return modules.GetMergeHighlight(); }},
        {"merge and inventory highlight", [&] { return modules.GetMergeAndInventoryHighlight(); }},
        {"crafting tab root", [&] { return inventory.GetCraftingTabRoot(); }},
        {"crafting tab anchor", [&] { return inventory.GetCraftingTabClickAnchor(); }},
        {"crafting tab highlight", [&] { return inventory.GetCraftingTabHighlight(); }},
        {"melting tab root", [&] { return inventory.GetMeltingTabRoot(); }},
        {"melting tab anchor", [&] { return inventory.GetMeltingTabClickAnchor(); }},
        {"melting tab highlight", [&] { return inventory.GetMeltingTabHighlight(); }},
        {"recipe", [&] { return recipes.GetRecipeView(RecipeExecutionType::Melting, "iron_ingot"); }},
        {"recipe slot", [&] { return recipes.GetRecipeSlotView(RecipeExecutionType::Melting, "iron_ingot"); }},
        {"crafting highlight", [&] { return recipes.GetCraftingHighlight(); }},
        {"recipes highlight", [&] { return recipes.GetRecipesHighlight(); }},
        {"planet", [&] { return map.GetPlanet("p_1"); }},
        {"chest card", [&] { return shop.GetChestCard("chest_1"); }},
    };
    for (const auto& [name, query] : queries) EXPECT_EQ(query(), nullptr) << name;
    EXPECT_FALSE(lobby.IsOnlyLobbyOnScreen());
    EXPECT_FALSE(talents.IsTalentsWindowOnScreen());
    EXPECT_FALSE(modules.IsModuleWindowOnScreen());
    // The zoom hands back a tween even without a window, but one that is not running, so a caller
    // can ask about it without a null check.
    EXPECT_FALSE(talents.ZoomTalentsTree(0.5f, 1.f).IsActive());

    // Nothing is asserted in the loop: passing means that no call fails. Both states are tried
    // since locking and unlocking may take different branches, and the second round repeats the
    // calls that take no state.
    for (bool state : {false, true}) {
        lobby.MakeInteractive(state);
        lobby.MakeInteractiveMechanic(FeatureType::Talents, state);
        lobby.RunPulsationOnMechanic(FeatureType::Talents, state);
        lobby.RunPlayButtonShine(state);
        planet.MakeInteractive(state);
        planet.MakeInteractiveOpenPlanetButton(state);
        planet.RunOpenPlanetButtonShine(state);
        talents.CenterOnTalentsNode("fuel_talent", {0, -250});
        talents.MakeInteractable(state);
        talents.MakeBuyButtonInteractable(state);
        talents.MakeScrollable(state);
        talents.PlayInfoPanelBuyButtonShine(state);
        modules.MakeInteractive(state);
        modules.MakeInventorySlotInteractive("module_drill", state);
        modules.MakeEquipmentButtonInteractive(state);
        modules.MakeMergeTabInteractive(state);
        inventory.MakeInteractive(state);
        inventory.MakeTabInteractable(Meta::Inventory::InventoryCategory::Crafting, state);
        recipes.MakeInteractive(state);
        // The tables above ask for a melting recipe and this locks a crafting one, so both
        // execution types are covered.
        recipes.MakeRecipeInteractive(RecipeExecutionType::Crafting, "iron_plate", state);
        shop.UseFreeChestOpeningMode(state);
        shop.UseOnlyFixedModuleChestDropMode("module_drill");
        shop.UseDefaultChestDrop();
        shop.MakeInteractive(state);
        shop.ScrollTo(0.5f, 0.1f);
        map.MakeInteractive(state);
        map.MakeInteractivePlanet("p_1", state);
    }
    // Pairs with Initialize above and comes while the controllers still hold the keeper.
    keeper->Dispose();
}

// The composed lobby: the steps' pieces reach the open windows.
class TutorialHudInLobby : public ::testing::Test {
protected:
    // The data path is global to the process, so it is set before the test composes the project.
    // Whatever the project saves then goes to a temporary folder, and each run starts without old
    // data.
    void SetUp() override {
        _previous = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(_dir.Path().string());
    }
    // Runs before the fixture's members are destroyed, so the global path is put back before the
    // temporary folder goes.
    void TearDown() override { engine::Application::SetPersistentDataPath(_previous); }

    Tests::FrameLoop loop;

private:
    Tests::TempDir _dir;
    std::string _previous;
};

TEST_F(TutorialHudInLobby, StepsShadeHighlightPointAndTalkOverTheOpenLobby) {
    using Infrastructure::Scenes;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    project.Compose();
    // A hard stop, because the scene's container is dereferenced on the next line.
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    di::Container& scene = *project.SceneContainer(Scenes::Lobby);
    auto keeper = scene.Resolve<Windows::Keeper::WindowsKeeper>();
    std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> lobbyWindow;
    // The wait gives up after 300 frames, so the pointer is checked afterwards; the window does
    // not have to be there right after the scene loads.
    loop.StepUntil([&] { return keeper->TryGetPresenter(lobbyWindow); }, 300);
    ASSERT_NE(lobbyWindow, nullptr);

    auto lobby = scene.Resolve<LobbyTutorialHUDController>();
    EXPECT_EQ(scene.Resolve<LobbyTutorialHUDController>(), lobby) << "one per scene";
    // True while nothing covers the lobby; the same question is asked again once the talents
    // window is open.
    EXPECT_TRUE(lobby->IsOnlyLobbyOnScreen());
    auto* anchor = lobby->GetMechanicButtonClickAnchor(FeatureType::Talents);
    auto* area = lobby->GetMechanicButtonHighlight(FeatureType::Talents);
    ASSERT_NE(anchor, nullptr);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(anchor->ClickAnchor(), nullptr);
    EXPECT_NE(area->Area.Get(), nullptr);
    // Asking again has to return the same component. A second one on the same object would not
    // match the area that the shade is given below.
    EXPECT_EQ(lobby->GetMechanicButtonHighlight(FeatureType::Talents), area) << "put on the highlight once";
    EXPECT_NE(lobby->GetPlayButtonClickAnchor(), nullptr);

    // The shade over the lobby with the Talents button showing through it, the hand on it.
    auto shade = scene.Resolve<Meta::Tutorials::Hud::Services::TutorialShadeService>();
    // The shade has to exist before Highlight and Ignore, which do nothing without it.
    shade->FadeIn(0.5f);
    shade->Highlight(area);
    EXPECT_EQ(shade->Shade()->fade->HoleCount(), 1u);
    auto factory = scene.Resolve<Meta::Tutorials::Hud::Factories::TutorialHudFactory>();
    auto* hand = factory->CreateClickAnimation(anchor);
    ASSERT_NE(hand, nullptr);
    // The hand starts as a child of the anchor, which places it on the button but leaves it under
    // the shade.
    EXPECT_EQ(hand->GetTransform()->Parent(), anchor->ClickAnchor()->GetTransform());
    hand->Run();
    // Moves the hand to the canvas above the shade. The check below sees this as a change of
    // parent.
    shade->Ignore(hand);
    EXPECT_EQ(hand->GetTransform()->Parent(), shade->ShadeIgnore()->GetTransform());
    // The fade lasts 0.5 s, or 30 frames at 60 a second, so 40 frames carry it to its end.
    loop.Step(40);

    // A tutorial's dialogue over it, with a hole to the button.
    auto dialogues = scene.Resolve<Meta::Dialogues::Services::IDialogueService>();
    auto config = Meta::Dialogues::Configs::DialogueConfigReader::TutorialDialogues("UPGRADE_FUEL_1")
                      .at("TalentMechanicDialogue");
    // The returned task completes when the dialogue is over; the loop below plays the dialogue and
    // polls the task.
    auto talk = dialogues->Show<Meta::Dialogues::Core::AutoDialogue>(config);
    auto* window = dialogues->GetWindow();
    ASSERT_NE(window, nullptr);
    // The dialogue window takes touches itself, so it needs its own hole over the button besides
    // the one in the shade.
    window->AddRaycastHole(engine::ui::RectTransform::Of(area->GetGameObject()));
    shade->Ignore(window);
    // At most 20 rounds of 180 frames, 3600 in all, so a dialogue that never ends fails the check
    // below instead of hanging the test.
    for (int i = 0; i < 20 && !talk.IsCompleted(); ++i) {
        loop.Step(180);
        // Clicked only when it is there and interactable; otherwise the round is just spent
        // waiting.
        if (auto* skip = window->Dialogue()->skipDialogueStepButton.Get(); skip && skip->IsInteractable())
            skip->OnClick().Invoke();
    }
    ASSERT_TRUE(talk.IsCompletedSuccessfully());
    EXPECT_TRUE(talk.GetResult());
    EXPECT_EQ(dialogues->GetWindow(), nullptr);

    // Taken down piece by piece: the hand, then the highlight, then the shade, so the hole count
    // below shows that nothing is left.
    hand->Dispose();
    shade->NoHighlight(area);
    shade->FadeOut();
    EXPECT_EQ(shade->Shade()->fade->HoleCount(), 0u);

    // The map's planets, then the talents window over the lobby.
    auto map = scene.Resolve<GlobalMapTutorialHUDController>();
    // The real map has this planet, unlike the stub above, so the lock and unlock that follow act
    // on actual planets.
    ASSERT_NE(map->GetPlanet("p_1"), nullptr);
    map->MakeInteractive(false);
    map->MakeInteractive(true);
    auto lobbyService = scene.Resolve<Meta::Lobby::Services::LobbyService>();
    auto talents = scene.Resolve<TalentsTutorialHUDController>();
    EXPECT_FALSE(talents->IsTalentsWindowOnScreen());
    auto opening = lobbyService->ShowFeatureWindow(FeatureType::Talents);
    // Opening takes several frames, and the window counts as on screen only after the task has
    // completed.
    loop.StepUntil([&] { return opening.IsCompleted(); }, 300);
    opening.GetResult();
    EXPECT_TRUE(talents->IsTalentsWindowOnScreen());
    EXPECT_FALSE(lobby->IsOnlyLobbyOnScreen()) << "the talents window is above the lobby";
    EXPECT_NE(talents->GetNode("fuel_talent"), nullptr);
    EXPECT_NE(talents->GetExitButtonTutorialClickAnchor(), nullptr);
    EXPECT_NE(talents->GetInfoPanelHighlight(), nullptr);
    // The counterpart of the closed-window test: with the window open the same call returns a
    // running tween.
    EXPECT_TRUE(talents->ZoomTalentsTree(0.5f, 0.5f).IsActive());

    // The shop over the talents window, locked and unlocked through its controller.
    auto shop = scene.Resolve<ShopTutorialHUDController>();
    // The task is let go because the test waits for the shop's presenter in the keeper instead.
    lobbyService->ShowFeatureWindow(FeatureType::Shop).Forget();
    std::shared_ptr<Meta::Shop::Presenters::ShopWindowPresenter> shopWindow;
    loop.StepUntil([&] { return keeper->TryGetPresenter(shopWindow); }, 300);
    ASSERT_NE(shopWindow, nullptr);
    // The presenter hands out its window by a more general type, so the cast is needed to get to
    // the shop's tutorial elements.
    auto* shopScroll = dynamic_cast<Meta::Shop::View::ShopWindowView*>(shopWindow->Window())->Tutorial()->Scroll.Get();
    ASSERT_NE(shopScroll, nullptr);
    // The scroll's enabled flag is the visible sign of the lock. Both directions are checked,
    // since a lock that is not lifted would leave the shop stuck.
    shop->MakeInteractive(false);
    EXPECT_FALSE(shopScroll->Enabled());
    shop->MakeInteractive(true);
    EXPECT_TRUE(shopScroll->Enabled());

    // The scene goes first, with the talents and shop windows still open, so unloading has to cope
    // with open windows; the project is disposed after it.
    project.UnloadScene(Scenes::Lobby);
    project.Dispose();
}

}  // namespace
