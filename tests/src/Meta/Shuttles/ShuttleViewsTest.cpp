/*
 * Builds the shuttle card and slot views without a window or presenter and checks how they react
 * to the data given to them. The fixture wires a slot by hand or takes a card from the template,
 * then steps once before handing it out. Tests push data into a view and read back which roots are
 * active, whether touches are taken and which ids a button sends. The last test needs no scene and
 * looks at the multiplier text alone.
 */
#include "Meta/Shuttles/View/DraggableShuttleView.h"
#include "Meta/Shuttles/View/ShuttleSlotView.h"
#include "Meta/Shuttles/View/ShuttleStarsHandler.h"
#include "Meta/Shuttles/View/ShuttleView.h"
#include "Meta/Shuttles/View/ShuttleViewTemplate.h"

#include "Meta/Shuttles/Extensions/CreateShuttleDataExtensions.h"
#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Meta::Shuttles;

class ShuttleViewsTest : public Tests::UiWidgetTest {
protected:
    /// A slot view with every optional part.
    View::ShuttleSlotView* MakeSlot() {
        // The parts are assigned before the step below, so anything the slot does during that step
        // already finds them in place.
        auto* go = MakeRect("Slot");
        auto* slot = go->AddComponent<View::ShuttleSlotView>();
        slot->viewRoot = go;
        slot->lockedRoot = MakeRect("Locked", {}, {10, 10}, go);
        slot->withShuttleRoot = MakeRect("With", {}, {10, 10}, go);
        slot->withoutShuttleRoot = MakeRect("Without", {}, {10, 10}, go);
        slot->shuttleImage = MakeRect("Shuttle", {}, {10, 10}, go)->AddComponent<engine::ui::Image>();
        slot->planetImage = MakeRect("Planet", {}, {10, 10}, go)->AddComponent<engine::ui::Image>();
        slot->selectButton = MakeRect("Button", {}, {10, 10}, go)->AddComponent<engine::ui::Button>();
        slot->multiplierLabel = MakeRect("Label", {}, {10, 10}, go)->AddComponent<engine::ui::Text>();
        Step();
        return slot;
    }
    engine::GameObject* Built() {
        auto* go = MakeRect("Card");
        View::ShuttleViewTemplate::BuildDraggable(*go);
        Step();
        return go;
    }
};

TEST_F(ShuttleViewsTest, OnlyTheLookForTheStarCountIsShown) {
    auto* stars = Built()->GetComponent<View::ShuttleView>()->starsHandler.Get();
    ASSERT_EQ(stars->starRoots.size(), 5u);
    // The counts go down and up so that each call must also switch off the look before it: after
    // 3, a count of 1 has to leave root 0 alone. Neither 6 nor 0 equals i + 1 for i from 0 to 4,
    // so for them all five roots must be off.
    for (int count : {3, 1, 5, 6, 0}) {
        stars->SetStars(count);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(stars->starRoots[i]->GetGameObject()->ActiveSelf(), i + 1 == count) << count << " root " << i;
    }
}

TEST_F(ShuttleViewsTest, AShuttleInAMergeSlotTakesNoTouchesUntilSetUpAgain) {
    auto* card = Built()->GetComponent<View::DraggableShuttleView>();
    auto* view = card->ShuttleView();
    ASSERT_NE(view, nullptr);
    // The 3 is the star count and the final true is what turns the equipped root on. The merge
    // flag is separate and has to be set before Setup, which reads it.
    auto data = std::make_shared<Data::ShuttleViewData>("shuttle_2", Configs::ShuttleInfoToStars{2.f, "", {}}, 3, true);
    data->IsSelectedForMerge = true;
    view->Setup(data);
    EXPECT_FALSE(view->raycastImage->RaycastTarget());
    EXPECT_TRUE(view->selectedForMergeRoot->ActiveSelf());
    EXPECT_TRUE(view->equippedRoot->ActiveSelf());
    // The merge result is one star above the card's current data, so 3 stars give 4.
    EXPECT_EQ(Extensions::CreateShuttleDataExtensions::CreateShuttleSaveDataToMergeResult(*card).StarsCount(), 4);

    // The same view is set up again with plain data, so Setup has to undo whatever the earlier
    // data switched on, not merely switch things on.
    auto again = std::make_shared<Data::ShuttleViewData>("shuttle_2", Configs::ShuttleInfoToStars{}, 3, false);
    view->Setup(again);
    EXPECT_TRUE(view->raycastImage->RaycastTarget());
    EXPECT_FALSE(view->selectedForMergeRoot->ActiveSelf());
    EXPECT_FALSE(view->equippedRoot->ActiveSelf());
}

TEST_F(ShuttleViewsTest, SlotLooksFollowTheirData) {
    auto* slot = MakeSlot();
    // The list is declared before the subscription and so is destroyed after it, which keeps the
    // lambda's reference valid as long as the subscription lives.
    std::vector<std::string> pressed;
    auto sub = slot->OnSelectButton().Subscribe([&](const std::string& id) { pressed.push_back(id); });

    slot->SetLockedView();
    EXPECT_FALSE(slot->IsOpened());
    EXPECT_FALSE(slot->selectButton->Interactable());

    slot->SetOpenedView(Data::ShuttleSlotViewData("shuttleSlot_1"));
    EXPECT_TRUE(slot->IsOpened());
    EXPECT_FALSE(slot->IsBusy());
    EXPECT_TRUE(slot->withoutShuttleRoot->ActiveSelf());
    slot->selectButton->Press();
    EXPECT_TRUE(pressed.empty()) << "an empty slot's button does not answer";

    Data::ShuttleSlotViewData busy("shuttleSlot_2");
    // The slot has a shuttle but no planet icon yet: busy and mining are separate states, and the
    // planet image follows only the icon. The 1.5f ends up in the label as x1.5.
    busy.SetShuttleInfo("shuttles/shuttle_1", engine::Color::Red(), 2, 1.5f);
    slot->SetOpenedView(busy);
    EXPECT_TRUE(slot->IsBusy());
    EXPECT_FALSE(slot->planetImage->GetGameObject()->ActiveSelf()) << "holds a shuttle, mines nothing";
    EXPECT_EQ(slot->multiplierLabel->GetText(), "x1.5");
    EXPECT_EQ(slot->shuttleImage->GetColor(), engine::Color::Red());
    // This is the one press that counts. The final comparison expects shuttleSlot_2 alone, so the
    // press on the empty slot must have sent nothing.
    slot->selectButton->Press();

    busy.SetPlanetIcon("planets/p_1");
    slot->SetOpenedView(busy);
    EXPECT_TRUE(slot->planetImage->GetGameObject()->ActiveSelf());

    // With no data at all the slot must forget the last shuttle, and IsBusy must still answer
    // without data to look at.
    slot->SetOpenedView(std::nullopt);
    EXPECT_FALSE(slot->Data().has_value());
    EXPECT_FALSE(slot->IsBusy());
    EXPECT_EQ(pressed, std::vector<std::string>{"shuttleSlot_2"});
}

TEST(ShuttleSlotViewFormat, MultipliersReadInGeneralForm) {
    const struct {
        float multiplier;
        const char* text;
    } cases[] = {{2.f, "x2"}, {1.25f, "x1.25"}, {1.5f, "x1.5"}, {0.f, "x0"}, {10.f, "x10"}};
    // The number replaces {0} wherever it stands in the pattern and carries no trailing zeros: 2.f
    // becomes x2, while 1.25f keeps both decimals.
    for (const auto& c : cases) EXPECT_EQ(View::ShuttleSlotView::FormatMultiplier("x{0}", c.multiplier), c.text);
    EXPECT_EQ(View::ShuttleSlotView::FormatMultiplier("{0} times", 3.f), "3 times");
}

}  // namespace
