/*
 * Checks where a dragged module card ends up when it is dropped, how a card marked for merging
 * looks, and how roll weights become percentages. The fixture builds an inventory panel with one
 * card from the default card template, plus one object for each kind of drop target and one with
 * none. Drops are simulated by passing a list of hits to TryFindRaycast, and subscribers write the
 * event that fired into a journal. The roll tests need no inventory: they build a weight table and
 * read shares, texts or row visibility.
 */
#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/Modules/Pools/DraggableModulesViewPool.h"
#include "Meta/Modules/View/BreakModuleView.h"
#include "Meta/Modules/View/ModuleSlot.h"
#include "Meta/Modules/View/ModulesInventoryPanel.h"
#include "Meta/Modules/View/RollInfoPanel.h"

#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Meta::Modules;

class ModuleViewsTest : public Tests::UiWidgetTest {
protected:
    void SetUp() override {
        UiWidgetTest::SetUp();
        auto* panelGo = MakeRect("Inventory", {0, 0}, {540, 960});
        _panel = panelGo->AddComponent<View::ModulesInventoryPanel>();
        _panel->canvas = Canvas();
        _panel->root = MakeRect("Cards", {0, 0}, {540, 300}, panelGo)->GetTransform();
        auto pool =
            std::make_shared<Pools::DraggableModulesViewPool>(Configs::ModulesUiConfig::Default().draggableModuleView);
        // The panel gets its card factory before Setup below, which is the call that creates the
        // card.
        _panel->Initialize(std::make_shared<Factories::DraggableModulesViewFactory>(pool), nullptr);
        // The handlers ignore their argument and note only the kind of drop, so the journal shows
        // both which event fired and how many times.
        _subs.push_back(_panel->OnDropModuleOnSlot.Subscribe([this](auto*) { _journal.push_back("slot"); }));
        _subs.push_back(_panel->OnDropModuleOnMergeSlot.Subscribe([this](auto*) { _journal.push_back("merge"); }));
        _subs.push_back(_panel->OnDropModuleOnBreakSlot.Subscribe([this](auto*) { _journal.push_back("break"); }));

        auto config = std::make_shared<Configs::ModuleDataConfig>();
        config->ID = "drill";
        // A single pair gives a single card, the one that Card() returns.
        _panel->Setup({{config, std::make_shared<Data::ModuleData>("drill", 0, 0)}});
        _slot = MakeRect("Slot")->AddComponent<View::ModuleSlot>();
        _merge = MakeRect("MergeSlot")->AddComponent<View::MergeModuleSlot>();
        _break = MakeRect("Break")->AddComponent<View::BreakModuleView>();
        _plain = MakeRect("Plain");
        Step();
    }
    void TearDown() override {
        // The handlers write to the fixture, so they are dropped before the base class tears down
        // the UI.
        _subs.clear();
        UiWidgetTest::TearDown();
    }

    // Only the object is filled in. What decides the routing in these tests is therefore the
    // object's components and its place in the list.
    static engine::ui::RaycastResult Hit(engine::Component* component) {
        engine::ui::RaycastResult hit;
        hit.gameObject = component->GetGameObject();
        return hit;
    }
    // Uses a checked access, so a missing card throws instead of reading past the end.
    View::DraggableModuleView* Card() const { return _panel->Views.at(0).Get(); }
    // Starts the drag on the card's own component with a default event, so no pointer has to move.
    void BeginDrag() {
        engine::ui::PointerEventData e;
        Card()->Draggable()->OnBeginDrag(e);
    }

    View::ModulesInventoryPanel* _panel = nullptr;
    View::ModuleSlot* _slot = nullptr;
    View::MergeModuleSlot* _merge = nullptr;
    View::BreakModuleView* _break = nullptr;
    engine::GameObject* _plain = nullptr;
    std::vector<std::string> _journal;
    std::vector<core::Subscription> _subs;
};

TEST_F(ModuleViewsTest, DropRoutingTakesTheNearestHitThatCarriesATarget) {
    engine::ui::RaycastResult nothing;
    nothing.gameObject = _plain;
    struct Case {
        const char* name;
        std::vector<engine::ui::RaycastResult> hits;
        bool answer;
        std::vector<std::string> journal;
    };
    // Hits are listed from nearest to farthest, and objects without a target are skipped. A merge
    // slot also counts as a plain slot, so its kind has to be tested first or the merge event
    // would never fire. A drop on the break target ends the search, yet the answer is false.
    const std::vector<Case> cases{
        {"merge slot, though it is a slot too", {Hit(_merge)}, true, {"merge"}},
        {"merge slot before a plain slot behind it", {nothing, Hit(_merge), Hit(_slot)}, true, {"merge"}},
        {"nearest plain slot wins over a merge slot behind it", {Hit(_slot), Hit(_merge)}, true, {"slot"}},
        {"break slot answers false", {Hit(_break), Hit(_slot)}, false, {"break"}},
        {"no target", {nothing}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is shared by all cases, so each one starts by emptying it.
        _journal.clear();
        EXPECT_EQ(_panel->TryFindRaycast(c.hits, Card()), c.answer);
        EXPECT_EQ(_journal, c.journal);
    }
    // Each kind of target is remembered separately, so the later drops on other targets and the
    // final miss have not erased these values.
    EXPECT_EQ(_panel->LastDropMergeModuleSlot(), _merge);
    EXPECT_EQ(_panel->LastDropModuleOnSlotSlot(), _slot);
    EXPECT_EQ(_panel->LastDropBreakModuleView(), _break);
}

TEST_F(ModuleViewsTest, BreakSlotDropResetsTheDragAndShowsTheCardAgain) {
    BeginDrag();
    ASSERT_EQ(_panel->CurrentDrag(), Card());
    // The card in the inventory is hidden while it is being dragged, so a drop that leaves it in
    // place has to bring it back.
    ASSERT_FALSE(Card()->BaseView()->viewRoot->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(_panel->TryFindRaycast({Hit(_break)}, Card()));
    // The panel must have let go of the card by now, although the drop was answered with false and
    // no end of drag was sent.
    EXPECT_EQ(_panel->CurrentDrag(), nullptr);
    EXPECT_TRUE(Card()->BaseView()->viewRoot->GetGameObject()->ActiveSelf());
}

TEST_F(ModuleViewsTest, ModuleChosenForMergingShowsItsMarkerAndTakesNoHits) {
    auto* view = Card()->BaseView();
    auto record = std::make_shared<Data::ModuleData>("drill", 1, 0);
    record->selectedForMerge = true;
    view->Setup(record, view->Config());
    EXPECT_TRUE(view->selectedForMergeRoot->ActiveSelf());
    EXPECT_FALSE(view->raycastImage->RaycastTarget());
    record->selectedForMerge = false;
    // Changing the flag alone is not enough for this check: the view is set up again with the same
    // record so that it picks up the new value.
    view->Setup(record, view->Config());
    EXPECT_FALSE(view->selectedForMergeRoot->ActiveSelf());
    EXPECT_TRUE(view->raycastImage->RaycastTarget());
}

// Builds a roll table from pairs of level and weight. Levels may be missing or appear more than
// once, and the weights need not add up to any given total.
Configs::RollModuleConfig Table(const std::vector<std::pair<int32_t, int32_t>>& levelWeights) {
    Configs::RollModuleConfig table;
    for (auto [level, weight] : levelWeights) {
        Configs::RollModuleWeightData entry;
        entry.rollData.level = level;
        entry.weight = weight;
        table.rollData.push_back(entry);
    }
    return table;
}

TEST(RollInfoTest, SharesAndPercentTexts) {
    // The weights add up to 4, so the shares are 1/4, 1/4 and 2/4. Level 3 has no entry and gets a
    // share of zero.
    const auto shares = View::RollInfoPanel::Shares(Table({{0, 1}, {1, 1}, {2, 2}}));
    EXPECT_EQ(View::RollInfoView::PercentText(shares[0]), "25%");
    EXPECT_EQ(View::RollInfoView::PercentText(shares[1]), "25%");
    EXPECT_EQ(View::RollInfoView::PercentText(shares[2]), "50%");
    EXPECT_EQ(shares[3], 0.f);
    // Halves go to the even neighbour.
    EXPECT_EQ(View::RollInfoView::PercentText(0.125f), "12%");
    EXPECT_EQ(View::RollInfoView::PercentText(0.135f), "14%");
    // Two entries for the same level are added together: 5 and 3 out of a total of 8 make a share
    // of 1.
    EXPECT_EQ(View::RollInfoPanel::Shares(Table({{0, 5}, {0, 3}}))[0], 1.f);
}

TEST_F(ModuleViewsTest, RollInfoRowsShowOnlyRaritiesThatCanDrop) {
    std::vector<engine::Handle<View::RollInfoView>> rows;
    for (int i = 0; i < View::RollInfoPanel::RarityCount; ++i)
        rows.emplace_back(MakeRect("Row")->AddComponent<View::RollInfoView>());
    // Levels 1 and 3 are missing from the table, so their share is zero and their rows are hidden.
    // The row index is the level.
    View::RollInfoPanel::Fill(rows, Table({{0, 1}, {2, 3}}));
    EXPECT_TRUE(rows[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rows[1]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(rows[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rows[3]->GetGameObject()->ActiveSelf());
    // An empty table hides every row rather than dividing by zero.
    View::RollInfoPanel::Fill(rows, Table({}));
    // The rows are reused from the fill above, so this also shows that rows visible before are
    // switched off again.
    for (const auto& row : rows) EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
}

}  // namespace
