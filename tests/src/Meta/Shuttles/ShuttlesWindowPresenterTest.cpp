/*
 * Drives the shuttles window's presenter with a full view tree, calling its button and tap
 * handlers directly instead of sending input. A test first puts shuttles, slots and planets into
 * the profile, then calls Open, which builds the model, view and presenter over that data. After
 * each action it compares the profile with what the view shows, since both have to change
 * together. Cards are found by shuttle id, while slot views and merge slots are found by position.
 */
#include "Meta/Shuttles/Presenters/ShuttlesWindowPresenter.h"

#include "Game/Planet/Configs/PlanetConfig.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/Shuttles/Factories/DraggableShuttleViewsFactory.h"
#include "Meta/Shuttles/Models/ShuttlesWindowModel.h"
#include "Meta/Shuttles/View/ShuttleViewTemplate.h"
#include "Meta/Shuttles/View/ShuttlesWindowTemplate.h"
#include "Meta/Shuttles/View/ShuttlesWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"
#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Meta::Shuttles;
using ShuttlesTests::ShuttlesWorld;
using SlotPtr = Providers::ShuttleSlotsProvider::SlotPtr;

// Gives two planets in a fixed order, each with a sprite path made from its id, so p_1 gets
// planets/p_1.
std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> Planets() {
    std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>> planets;
    for (const char* id : {"p_1", "p_2"}) {
        auto planet = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        planet->id = id;
        planet->planetSprite = std::string("planets/") + id;
        planets.push_back(planet);
    }
    return std::make_shared<Game::Planet::Configs::PlanetsDataBase>(planets);
}

class ShuttlesWindowPresenterTest : public Tests::UiWidgetTest {
protected:
    // The template is registered before any test body runs, because Open loads the window prefab
    // from Resources by its path.
    void SetUp() override {
        UiWidgetTest::SetUp();
        View::ShuttlesWindowTemplate::Register();
    }
    void TearDown() override {
        // The presenter was given a raw pointer to the view, so it is released before the base
        // fixture is torn down.
        presenter.reset();
        UiWidgetTest::TearDown();
    }

    // Builds the window over the profile as it stands, so data must be prepared first. Calling it
    // again replaces the presenter and view members but does not remove the earlier window object
    // from the canvas.
    void Open() {
        auto model = std::make_shared<Models::ShuttlesWindowModel>(w.Profile(), w.config, w.shuttles, Planets(),
                                                                   w.slots, w.wallet);
        auto* object =
            engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(View::ShuttlesWindowTemplate::Path));
        object->GetTransform()->SetParent(Canvas()->GetTransform(), false);
        view = object->GetComponent<View::ShuttlesWindowView>();
        presenter = std::make_shared<Presenters::ShuttlesWindowPresenter>(
            model, view, *windows, w.commands, factory,
            std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>>{}, nullptr);
        // Construction is asynchronous and gets two steps to finish; the result is read only after
        // that is confirmed. A failed ASSERT leaves just this helper, and the calling test would
        // carry on.
        auto opening = presenter->ConstructWindow();
        Step(2);
        ASSERT_TRUE(opening.IsCompleted());
        opening.GetResult();
    }

    /// The shown items, in list order.
    std::vector<View::DraggableShuttleView*> Items() const {
        std::vector<View::DraggableShuttleView*> items;
        // Hidden cards stay in the list, and an entry may be an empty reference, so the reference
        // is tested before it is followed.
        for (const auto& card : view->inventoryViewPanel->Views)
            if (card.Get() && card->GetGameObject()->ActiveSelf()) items.push_back(card.Get());
        return items;
    }
    View::DraggableShuttleView* Item(const std::string& id) const { return view->inventoryViewPanel->FindItem(id); }
    std::vector<int> VisibleStars() const {
        std::vector<int> stars;
        for (auto* item : Items()) stars.push_back(item->ShuttleView()->Data()->StarsCount());
        return stars;
    }
    // The index is the view's position from 0 and is not range-checked; SlotView(0) shows the
    // first opened slot.
    View::ShuttleSlotView* SlotView(int i) const { return view->slotsWidget->views[i].Get(); }
    View::ShuttleMergeSlotView* MergeSlot(int i) const { return view->mergeWidget->views[i].Get(); }
    // Ends a drag with a single hit on the target, without moving a pointer. The result says that
    // the drop was handled, not that a shuttle moved: it is also true for a locked slot and for a
    // shuttle that already has a slot. Tests must check the profile as well.
    bool Drop(View::DraggableShuttleView* item, engine::GameObject* target) {
        engine::ui::RaycastResult hit;
        hit.gameObject = target;
        return view->inventoryViewPanel->TryFindRaycast({hit}, item);
    }
    std::string AddShuttle(int stars) { return w.shuttles->AddShuttle(stars)->ID(); }
    std::string AddSlot() {
        SlotPtr slot;
        w.slots->AddNewShuttleSlot(slot);
        return slot->ID();
    }
    // Returns an empty string when the shuttle sits in no slot. A free slot has no shuttle id, so
    // it matches no id asked for.
    std::string SlotOf(const std::string& shuttleId) const {
        for (const auto& slot : w.Profile()->ShuttleSlotDatas())
            if (slot->ShuttleId() == shuttleId) return slot->ID();
        return {};
    }
    // Reads the progress data because the planet's mining record remains after mining stops; the
    // presence of the record would prove nothing.
    bool IsMined(const std::string& planet) const {
        return w.Profile()->GetPlanetMiningData(planet)->MiningProgressData() != nullptr;
    }
    bool Exists(const std::string& id) const {
        const auto& list = w.Profile()->SortShuttleDatas(false);
        return std::any_of(list.begin(), list.end(), [&](const auto& s) { return s->ID() == id; });
    }

    // Members are destroyed in reverse order, so the world and the window service outlive the
    // presenter, which is handed w.commands and *windows directly.
    ShuttlesWorld w;
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    std::shared_ptr<Factories::DraggableShuttleViewsFactory> factory =
        std::make_shared<Factories::DraggableShuttleViewsFactory>(
            std::make_shared<Pools::DraggableShuttleViewPool>(std::make_shared<engine::Prefab>(
                View::ShuttleViewTemplate::DraggablePath, &View::ShuttleViewTemplate::BuildDraggable)));
    std::shared_ptr<Presenters::ShuttlesWindowPresenter> presenter;
    // Belongs to the scene, not to the fixture, and is valid only after Open.
    View::ShuttlesWindowView* view = nullptr;
};

TEST_F(ShuttlesWindowPresenterTest, TwoEqualShuttlesMergeIntoOneWithOneMoreStar) {
    const auto a = AddShuttle(2);
    AddShuttle(1);
    const auto b = AddShuttle(2);
    AddShuttle(5);
    Open();
    presenter->OnGoToMergeButton();
    EXPECT_EQ(VisibleStars(), (std::vector<int>{1, 2, 2})) << "the top stars are hidden in merge mode";

    // The first pick narrows the list to equal stars: the one-star card goes and both two-star
    // cards stay, the picked one included. The second merge slot shows an example but still counts
    // as free, and the preview already promises 2 + 1 = 3 stars.
    presenter->OnShuttleClick(Item(a));
    EXPECT_FALSE(MergeSlot(0)->IsFree());
    EXPECT_TRUE(MergeSlot(1)->IsFree()) << "an example only";
    EXPECT_TRUE(MergeSlot(1)->activeRoot->ActiveSelf());
    ASSERT_NE(view->MergeResultData(), nullptr);
    EXPECT_EQ(view->MergeResultData()->StarsCount(), 3);
    EXPECT_EQ(VisibleStars(), (std::vector<int>{2, 2}));
    EXPECT_FALSE(Item(a)->ShuttleView()->raycastImage->RaycastTarget()) << "picked: neither tapped nor dragged";
    EXPECT_FALSE(view->mergeButton->Interactable());

    // The merge button needs both slots truly filled; the example shown after the first pick was
    // not enough.
    presenter->OnShuttleClick(Item(b));
    EXPECT_TRUE(view->mergeButton->Interactable());
    presenter->OnMergeButton();

    EXPECT_FALSE(Exists(a));
    EXPECT_FALSE(Exists(b));
    // Four shuttles lose two and gain one. Those left have 1, 3 and 5 stars, and the five-star one
    // is hidden because merge mode stays on.
    EXPECT_EQ(w.Profile()->ShuttlesCount(), 3);
    EXPECT_EQ(VisibleStars(), (std::vector<int>{1, 3})) << "all but the top stars again";
    EXPECT_TRUE(presenter->IsInMerge());
    EXPECT_TRUE(MergeSlot(0)->IsFree());
    EXPECT_EQ(view->MergeResultData(), nullptr);
}

TEST_F(ShuttlesWindowPresenterTest, TheMergedShuttleTakesTheFirstPickedShuttlesSlotAndItsPlanetStops) {
    w.Profile()->CompletedPlanetIds().push_back("p_1");
    const auto first = AddShuttle(1);
    const auto second = AddShuttle(1);
    const auto slot = AddSlot();
    // Only the first pick is seated, and its slot is also mining, so the merge has both a seat to
    // hand over and a planet to stop.
    w.slots->AddShuttleToSlot(slot, first);
    ASSERT_TRUE(w.mining->TryStart("p_1", slot));
    Open();
    presenter->OnGoToMergeButton();
    presenter->OnShuttleClick(Item(first));
    presenter->OnShuttleClick(Item(second));
    presenter->OnMergeButton();

    ASSERT_EQ(w.Profile()->ShuttlesCount(), 1);
    // The result is a new shuttle with its own id, so the slot must be compared with that id and
    // not with either picked one.
    const auto merged = w.Profile()->SortShuttleDatas(false).front();
    EXPECT_EQ(merged->StarsCount(), 2);
    EXPECT_EQ(w.Profile()->GetShuttleSlot(slot)->ShuttleId(), merged->ID());
    EXPECT_TRUE(Item(merged->ID())->ShuttleView()->equippedRoot->ActiveSelf());
    EXPECT_TRUE(SlotView(0)->IsBusy());
    // Handing over the seat does not hand over the mining: the slot is busy again, yet its planet
    // has stopped.
    EXPECT_FALSE(IsMined("p_1")) << "the slot keeps no planet";
}

TEST_F(ShuttlesWindowPresenterTest, WhenOnlyTheSecondPickedShuttleSatInASlotThatSlotEndsFree) {
    w.Profile()->CompletedPlanetIds().push_back("p_1");
    const auto first = AddShuttle(1);
    const auto second = AddShuttle(1);
    const auto slot = AddSlot();
    // The seated shuttle is picked second this time. The merged shuttle inherits a seat from the
    // first pick only, so pick order decides whether the slot stays busy or ends free.
    w.slots->AddShuttleToSlot(slot, second);
    Open();
    presenter->OnGoToMergeButton();
    presenter->OnShuttleClick(Item(first));
    presenter->OnShuttleClick(Item(second));
    presenter->OnMergeButton();

    ASSERT_EQ(w.Profile()->ShuttlesCount(), 1);
    EXPECT_FALSE(w.Profile()->GetShuttleSlot(slot)->HasShuttleId());
    EXPECT_FALSE(SlotView(0)->IsBusy());
}

TEST_F(ShuttlesWindowPresenterTest, TopStarShuttlesAreNeitherShownNorTakenInMergeMode) {
    const auto top = AddShuttle(5);
    AddShuttle(4);
    Open();
    EXPECT_EQ(VisibleStars(), (std::vector<int>{4, 5})) << "all shown outside merge mode";
    presenter->OnGoToMergeButton();
    EXPECT_EQ(VisibleStars(), (std::vector<int>{4}));
    // The top card is hidden in merge mode and cannot be tapped, so a drop is used to show that
    // the merge slot itself also refuses it.
    Drop(Item(top), MergeSlot(0)->GetGameObject());
    EXPECT_TRUE(MergeSlot(0)->IsFree()) << "a top-star shuttle is not accepted";
    presenter->OnBackToSlotsButton();
    EXPECT_EQ(VisibleStars(), (std::vector<int>{4, 5}));
}

TEST_F(ShuttlesWindowPresenterTest, TakingTheOnlyShuttleOutOfTheMergeClearsThePreview) {
    const auto a = AddShuttle(2);
    AddShuttle(1);
    Open();
    presenter->OnGoToMergeButton();
    presenter->OnShuttleClick(Item(a));
    ASSERT_NE(view->MergeResultData(), nullptr);
    // Tapping the filled merge slot undoes the first pick completely: the preview and the example
    // in the second slot go, the star filter is lifted so both cards show again, and the card
    // takes touches once more.
    presenter->OnMergeViewSelectButton(MergeSlot(0));
    EXPECT_EQ(view->MergeResultData(), nullptr);
    EXPECT_TRUE(MergeSlot(0)->IsFree());
    EXPECT_FALSE(MergeSlot(1)->activeRoot->ActiveSelf());
    EXPECT_EQ(VisibleStars(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Item(a)->ShuttleView()->raycastImage->RaycastTarget()) << "can be picked again";
}

TEST_F(ShuttlesWindowPresenterTest, ATapFillsTheFirstFreeSlotAndDoesNothingWhenAllAreFull) {
    const auto first = AddSlot();
    const auto second = AddSlot();
    const auto a = AddShuttle(1);
    const auto b = AddShuttle(2);
    const auto c = AddShuttle(3);
    // The first slot is taken by c, so the tap on a has to skip it and use the second. That fills
    // both slots, and the tap on b then has nowhere to go: a tap does not push out an occupant,
    // unlike a drop.
    w.slots->AddShuttleToSlot(first, c);
    Open();
    presenter->OnShuttleClick(Item(a));
    EXPECT_EQ(SlotOf(a), second);
    EXPECT_TRUE(Item(a)->ShuttleView()->equippedRoot->ActiveSelf());
    EXPECT_TRUE(SlotView(1)->IsBusy());
    presenter->OnShuttleClick(Item(b));
    EXPECT_EQ(SlotOf(b), "") << "all slots full";
}

TEST_F(ShuttlesWindowPresenterTest, ADropOnAnOccupiedSlotSwapsTheOccupantOutAndStopsItsPlanet) {
    w.Profile()->CompletedPlanetIds().push_back("p_1");
    const auto slot = AddSlot();
    const auto other = AddSlot();
    const auto old = AddShuttle(1);
    const auto incoming = AddShuttle(2);
    const auto seated = AddShuttle(3);
    w.slots->AddShuttleToSlot(slot, old);
    // The second slot holds a shuttle too, which leaves no free slot. The swapped-out shuttle
    // therefore has to end unseated, and the seated one serves for the second drop.
    w.slots->AddShuttleToSlot(other, seated);
    ASSERT_TRUE(w.mining->TryStart("p_1", slot));
    Open();

    // The new shuttle takes over the slot but not its mining, so p_1 stops even though the slot is
    // busy the whole time as seen from outside.
    EXPECT_TRUE(Drop(Item(incoming), SlotView(0)->GetGameObject()));
    EXPECT_EQ(SlotOf(incoming), slot);
    EXPECT_EQ(SlotOf(old), "");
    EXPECT_FALSE(Item(old)->ShuttleView()->equippedRoot->ActiveSelf());
    EXPECT_FALSE(IsMined("p_1"));

    // A shuttle that already sits in a slot is not moved by a drop.
    EXPECT_TRUE(Drop(Item(seated), SlotView(0)->GetGameObject()));
    EXPECT_EQ(SlotOf(seated), other);
    EXPECT_EQ(SlotOf(incoming), slot);
    EXPECT_TRUE(Item(seated)->ShuttleView()->viewRoot->GetGameObject()->ActiveSelf()) << "shown again after the drag";
}

TEST_F(ShuttlesWindowPresenterTest, TappingASlotTakesItsShuttleOut) {
    w.Profile()->CompletedPlanetIds().push_back("p_1");
    const auto slot = AddSlot();
    const auto a = AddShuttle(1);
    w.slots->AddShuttleToSlot(slot, a);
    ASSERT_TRUE(w.mining->TryStart("p_1", slot));
    Open();
    // The handler takes a slot id, not a view. The shuttle leaves the slot but stays in the
    // inventory, so its card can still be found and has lost only the equipped mark.
    presenter->OnShuttleSlotSelectButton(slot);
    EXPECT_EQ(SlotOf(a), "");
    EXPECT_FALSE(SlotView(0)->IsBusy());
    EXPECT_FALSE(Item(a)->ShuttleView()->equippedRoot->ActiveSelf());
    EXPECT_FALSE(IsMined("p_1"));
}

TEST_F(ShuttlesWindowPresenterTest, TheBusyLabelCountsSlotsWithAShuttleOverOpenedSlots) {
    // The text is checked alone first: busy slots come first, opened slots second.
    EXPECT_EQ(View::ShuttleSlotsWidget::BusyText(1, 2), "1 / 2 busy");
    const auto first = AddSlot();
    AddSlot();
    w.slots->AddShuttleToSlot(first, AddShuttle(1));
    w.Profile()->SetShuttleSlotForHardHasBought();  // the buy button would hide the last view
    Open();
    // The second number counts the two slots in the profile, not the views on screen, where locked
    // places are shown as well.
    EXPECT_EQ(view->slotsWidget->slotsBusyLabel->GetText(), "1 / 2 busy");
}

TEST_F(ShuttlesWindowPresenterTest, TheSlotsButtonNeedsASlotAndACompletedPlanetAndIsHiddenInMergeMode) {
    struct Case {
        const char* name;
        bool slot;
        bool completed;
        bool shown;
    };
    for (const Case c : {Case{"neither", false, false, false}, Case{"slot only", true, false, false},
                         Case{"planet only", false, true, false}, Case{"both", true, true, true}}) {
        SCOPED_TRACE(c.name);
        // All four cases share one fixture and one profile, so the slot and planet left by the
        // case before must be cleared or "planet only" would also have a slot.
        w.Profile()->ShuttleSlotDatas().clear();
        w.Profile()->CompletedPlanetIds().clear();
        if (c.slot) AddSlot();
        if (c.completed) w.Profile()->CompletedPlanetIds().push_back("p_1");
        Open();
        EXPECT_EQ(view->shuttleSlotsButton->GetGameObject()->ActiveSelf(), c.shown);
        // Merge mode hides the button in each case, which matters for "both", the only one where
        // it was showing.
        presenter->OnGoToMergeButton();
        EXPECT_FALSE(view->shuttleSlotsButton->GetGameObject()->ActiveSelf());
        // The presenter is released first and the old window then switched off, so the next Open
        // does not work beside a window that is still active.
        presenter.reset();
        view->GetGameObject()->SetActive(false);
    }
}

TEST_F(ShuttlesWindowPresenterTest, BuyingTheHardSlotHidesTheButtonAndShowsTheSlot) {
    w.wallet->AddHard(500);
    AddSlot();
    Open();
    EXPECT_TRUE(view->slotsWidget->buySlotForHardButton->GetGameObject()->ActiveSelf());
    // With one slot owned, view 0 is open and view 3 gives way to the buy button. Buying brings
    // view 3 back, but the new slot opens view 1 and view 2 stays locked, so the slot does not
    // appear where the button was.
    EXPECT_FALSE(SlotView(3)->GetGameObject()->ActiveSelf()) << "the buy button takes the last view's place";
    presenter->OnBuySlotForHardButton();
    EXPECT_EQ(w.Profile()->ShuttleSlotsCount(), 2);
    EXPECT_FALSE(view->slotsWidget->buySlotForHardButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(SlotView(3)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(SlotView(1)->IsOpened()) << "the new slot lands in the first locked view";
    EXPECT_FALSE(SlotView(2)->IsOpened());
}

TEST_F(ShuttlesWindowPresenterTest, AFailedHardPurchaseChangesNothing) {
    AddSlot();
    Open();
    // No hard currency was added to the wallet, so the purchase cannot go through. The slot count,
    // the button and the next locked view must all stay as they were.
    presenter->OnBuySlotForHardButton();
    EXPECT_EQ(w.Profile()->ShuttleSlotsCount(), 1);
    EXPECT_TRUE(view->slotsWidget->buySlotForHardButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(SlotView(1)->IsOpened());
}

}  // namespace

namespace {

TEST_F(ShuttlesWindowPresenterTest, ADropOnALockedSlotViewChangesNothingAndShowsTheItemAgain) {
    AddSlot();
    const auto a = AddShuttle(1);
    // With the slot marked as bought the buy button is gone, and as just one slot exists, view 2
    // is a locked one.
    w.Profile()->SetShuttleSlotForHardHasBought();
    Open();
    auto* item = Item(a);
    // Without hiding the card first, the last check would pass even if the drop never showed it
    // again.
    item->ShuttleView()->Hide();  // as while its copy follows the finger
    EXPECT_TRUE(Drop(item, SlotView(2)->GetGameObject()));
    EXPECT_EQ(SlotOf(a), "");
    EXPECT_TRUE(item->ShuttleView()->viewRoot->GetGameObject()->ActiveSelf());
}

}  // namespace
