/*
 * Drives the shuttle slots window through its presenter with a real view, model and mining
 * service. Open instantiates the window from its prefab, builds the presenter and waits for
 * construction, after which the tests raise view events or call the presenter's handlers and
 * compare the saved mining data with what the widgets show. Binding a slot to a planet is the
 * central action: it needs a slot with an idle shuttle and an empty planet place, and it must show
 * both on the place and in the panel.
 */
#include "Meta/Shuttles/Presenters/ShuttleSlotsWindowPresenter.h"

#include "Game/Planet/Configs/PlanetConfig.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/Shuttles/Models/ShuttleSlotsWindowModel.h"
#include "Meta/Shuttles/View/ShuttleSlotsWindowTemplate.h"
#include "Meta/Shuttles/View/ShuttleSlotsWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"
#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Meta::Shuttles;
using ShuttlesTests::ShuttlesWorld;
using SlotPtr = Providers::ShuttleSlotsProvider::SlotPtr;

// Name and sprite are both derived from the id, so a check on the label or an icon also tells
// which planet was used.
std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> Planets() {
    std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>> planets;
    for (const char* id : {"p_1", "p_2", "p_3"}) {
        auto planet = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        planet->id = id;
        planet->planetName = std::string("Planet ") + id;
        planet->planetSprite = std::string("planets/") + id;
        planets.push_back(planet);
    }
    return std::make_shared<Game::Planet::Configs::PlanetsDataBase>(planets);
}

class ShuttleSlotsWindowPresenterTest : public Tests::UiWidgetTest {
protected:
    // The base fixture comes first, and the template is registered here because Open loads the
    // prefab by its path. The three planets are both completed in the profile and known to the
    // mining database, so each can be shown and mined.
    void SetUp() override {
        UiWidgetTest::SetUp();
        View::ShuttleSlotsWindowTemplate::Register();
        for (const char* id : {"p_1", "p_2", "p_3"}) w.Profile()->CompletedPlanetIds().push_back(id);
        w.database->planetDatas = {ShuttlesTests::Planet("p_1"), ShuttlesTests::Planet("p_2"),
                                   ShuttlesTests::Planet("p_3")};
    }
    // The presenter goes before the base fixture is torn down, so that it is released ahead of the
    // UI it works on.
    void TearDown() override {
        presenter.reset();
        UiWidgetTest::TearDown();
    }

    // The flag and the id are set together: without a planet the flag is false and the window
    // picks its own start.
    std::shared_ptr<Models::ShuttleSlotsWindowModel> Model(std::optional<std::string> planet = std::nullopt) {
        auto model = std::make_shared<Models::ShuttleSlotsWindowModel>(w.Profile(), w.config, w.shuttles, Planets(),
                                                                       w.slots, w.wallet);
        model->IsShuttleSlotsWindowOpenedOnConcretePlanet = planet.has_value();
        model->ShuttleSlotsWindowPlanetIdToOpen = planet;
        return model;
    }
    // May be called again within a test. view and presenter are then replaced, so Slot, Place and
    // Current look at the new window. A failed ASSERT here leaves just this function, and the test
    // goes on.
    void Open(std::optional<std::string> planet = std::nullopt) {
        auto* object = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(View::ShuttleSlotsWindowTemplate::Path));
        object->GetTransform()->SetParent(Canvas()->GetTransform(), false);
        view = object->GetComponent<View::ShuttleSlotsWindowView>();
        presenter = std::make_shared<Presenters::ShuttleSlotsWindowPresenter>(
            Model(planet), view, *windows, w.commands,
            std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>>{}, w.mining, nullptr);
        // Construction is a task, so it needs frames; two must be enough for it to complete.
        auto opening = presenter->ConstructWindow();
        Step(2);
        ASSERT_TRUE(opening.IsCompleted());
        opening.GetResult();
    }

    View::DraggableShuttleSlotView* Slot(int i) const { return view->slotsPanel->Views[i].Get(); }
    bool Draggable(int i) const { return Slot(i)->Draggable()->IsDraggable(); }
    View::ShuttleSlotView* Place() const { return view->planetShuttleSlotView->slotView.Get(); }
    // Hands the panel a raycast hit on the planet place, as if the slot had been released over it,
    // so no pointer events are needed. The result tells whether the drop was taken.
    bool DropOnPlace(int i) {
        engine::ui::RaycastResult hit;
        hit.gameObject = view->planetShuttleSlotView->GetGameObject();
        return view->slotsPanel->TryFindRaycast({hit}, Slot(i));
    }
    std::string SlotWithShuttle(int stars) { return w.SlotWithShuttle(stars); }
    // Reads the profile, not the widgets, so a binding counts when it is saved. No mining progress
    // gives nullopt.
    std::optional<std::string> MinedBy(const std::string& planet) const {
        const auto progress = w.Profile()->GetPlanetMiningData(planet)->MiningProgressData();
        if (!progress) return std::nullopt;
        return progress->ShuttleSlotId();
    }
    std::string Current() const { return view->CurrentPlanetId(); }

    ShuttlesWorld w;
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    std::shared_ptr<Presenters::ShuttleSlotsWindowPresenter> presenter;
    View::ShuttleSlotsWindowView* view = nullptr;
};

TEST_F(ShuttleSlotsWindowPresenterTest, NextAndPreviousWrapAroundTheCompletedPlanets) {
    auto model = Model();
    struct Case {
        const char* from;
        const char* next;
        const char* previous;
    };
    // The list is circular: after p_3 comes p_1, and before p_1 comes p_3. An unknown id has no
    // neighbours, so next gives the first planet and previous the last.
    for (const Case c : {Case{"p_1", "p_2", "p_3"}, Case{"p_3", "p_1", "p_2"}, Case{"unknown", "p_1", "p_3"}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(model->GetNextOpenedPlanet(c.from), c.next);
        EXPECT_EQ(model->GetPreviousOpenedPlanet(c.from), c.previous);
    }
    EXPECT_TRUE(model->IsPlanetsSwitchButtonsVisible());
    // One planet is its own neighbour, so the switch buttons have no use and are hidden. With an
    // empty list there is no planet to return, hence nullopt.
    w.Profile()->CompletedPlanetIds().resize(1);
    EXPECT_FALSE(model->IsPlanetsSwitchButtonsVisible());
    EXPECT_EQ(model->GetNextOpenedPlanet("p_1"), "p_1");
    w.Profile()->CompletedPlanetIds().clear();
    EXPECT_EQ(model->GetNextOpenedPlanet("p_1"), std::nullopt);
    EXPECT_EQ(model->GetFirstCompletedPlanetId(), std::nullopt);
}

TEST_F(ShuttleSlotsWindowPresenterTest, OpensOnTheFirstCompletedPlanetOrOnTheOneAskedFor) {
    Open();
    EXPECT_EQ(Current(), "p_1");
    EXPECT_EQ(view->planetSwitchWidget->planetNameLabel->GetText(), "Planet p_1");
    EXPECT_TRUE(view->planetSwitchWidget->nextButton->GetGameObject()->ActiveSelf());
    view->OnNextPlanetButton.Raise(Current());
    EXPECT_EQ(Current(), "p_2");
    // The id carried by the event decides, not the planet on show: the window is at p_2, but the
    // planet before p_1 is p_3.
    view->OnPreviousPlanetButton.Raise("p_1");
    EXPECT_EQ(Current(), "p_3");

    Open("p_2");
    EXPECT_EQ(Current(), "p_2");
}

TEST_F(ShuttleSlotsWindowPresenterTest, DroppingASlotOnTheEmptyPlaceBindsItAndReleasingUnbindsIt) {
    // The profile gets one slot, shown by view 0. View 1 has no slot behind it and therefore
    // counts as locked.
    const auto slot = SlotWithShuttle(2);
    Open("p_2");
    EXPECT_TRUE(Draggable(0)) << "holds a shuttle and mines nothing";
    EXPECT_FALSE(Draggable(1)) << "locked";

    EXPECT_TRUE(DropOnPlace(0));
    EXPECT_EQ(MinedBy("p_2"), slot);
    EXPECT_TRUE(Place()->IsBusy()) << "the place shows the slot's shuttle";
    // Asserted before the optionals are dereferenced. The planet icon has to appear on the place
    // and in the panel, since both show the same slot.
    ASSERT_TRUE(Place()->Data()->PlanetIcon);
    EXPECT_EQ(*Place()->Data()->PlanetIcon, "planets/p_2");
    ASSERT_TRUE(Slot(0)->ShuttleSlotView()->Data()->PlanetIcon);
    EXPECT_FALSE(Draggable(0)) << "bound: not again";
    EXPECT_FALSE(DropOnPlace(0)) << "a filled place takes no drop";

    // A click on a filled place releases the slot. The mining ends and the slot can be dragged
    // again, but its shuttle is not taken out.
    view->planetShuttleSlotView->Click();
    EXPECT_EQ(MinedBy("p_2"), std::nullopt);
    EXPECT_FALSE(Place()->Data().has_value());
    EXPECT_TRUE(Draggable(0));
    EXPECT_FALSE(Slot(0)->ShuttleSlotView()->Data()->PlanetIcon);
    EXPECT_TRUE(w.Profile()->GetShuttleSlot(slot)->HasShuttleId()) << "the shuttle stays in its slot";
}

TEST_F(ShuttleSlotsWindowPresenterTest, ASlotBoundToAnotherPlanetStaysBound) {
    const auto slot = SlotWithShuttle(1);
    // Bound through the service before the window opens, so the window has to learn of it from the
    // saved data.
    ASSERT_TRUE(w.mining->TryStart("p_2", slot));
    Open("p_3");
    EXPECT_FALSE(Draggable(0));
    // Both handlers are called directly, which bypasses the drag check, so the presenter itself
    // has to refuse a slot that is mining elsewhere.
    presenter->OnClickOnShuttleSlot(Slot(0));
    presenter->OnDropOnPlanetShuttleSlotView(Slot(0));
    EXPECT_EQ(MinedBy("p_2"), slot);
    EXPECT_EQ(MinedBy("p_3"), std::nullopt);
    EXPECT_FALSE(Place()->Data().has_value());
}

TEST_F(ShuttleSlotsWindowPresenterTest, ATapBindsOnlyASlotWithAShuttleToAnEmptyPlace) {
    const auto slot = SlotWithShuttle(1);
    SlotPtr free;
    w.slots->AddNewShuttleSlot(free);
    Open("p_1");
    // The refused taps come first, while the place is empty, so it is the slot that stops them.
    // The last tap then succeeds on the same place, which shows that it was open all along.
    presenter->OnClickOnShuttleSlot(Slot(1));
    EXPECT_EQ(MinedBy("p_1"), std::nullopt) << "a free slot binds nothing";
    EXPECT_FALSE(Draggable(1));
    presenter->OnClickOnShuttleSlot(Slot(2));
    EXPECT_EQ(MinedBy("p_1"), std::nullopt) << "a locked view binds nothing";
    presenter->OnClickOnShuttleSlot(Slot(0));
    EXPECT_EQ(MinedBy("p_1"), slot);
}

TEST_F(ShuttleSlotsWindowPresenterTest, BuyingTheHardSlotRebuildsThePanel) {
    w.wallet->AddHard(500);
    // A slot must exist before the hard one is offered, so without this line the buy button would
    // not be shown.
    SlotWithShuttle(1);
    Open();
    EXPECT_TRUE(view->slotsPanel->buySlotForHardButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Slot(5)->GetGameObject()->ActiveSelf()) << "hidden behind the buy button";
    EXPECT_FALSE(Slot(1)->ShuttleSlotView()->IsOpened());
    // No frame is stepped before the checks, so the panel is rebuilt within this call. View 1
    // opens as the new slot, and view 5 returns because the button that took its place is gone.
    presenter->OnBuySlotForHardButton();
    EXPECT_TRUE(Slot(1)->ShuttleSlotView()->IsOpened());
    EXPECT_FALSE(Slot(1)->ShuttleSlotView()->IsBusy()) << "the new slot is free";
    EXPECT_FALSE(view->slotsPanel->buySlotForHardButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Slot(5)->GetGameObject()->ActiveSelf());
}

}  // namespace
