/*
 * Checks the panels that draw several modules at once, the drone preview and the merge panel,
 * along with the drone level display. The fixture makes slots with a real card inside and pairs of
 * config and record, which the tests pass to SetupSlots. Most cases sit at the edges: more or
 * fewer pairs than slots, an empty pair, and a level past the last entry. Levels are zero-based in
 * the data.
 */
#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/Modules/View/DronePreviewPanel.h"
#include "Meta/Modules/View/MergeModulesPanel.h"
#include "Meta/Modules/View/ModuleViewTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/SpriteLibrary.h"

#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Meta::Modules;

class ModulePanelsTest : public Tests::UiWidgetTest {
protected:
    void SetUp() override {
        UiWidgetTest::SetUp();
        _config = std::make_shared<Configs::ModuleDataConfig>();
        _config->ID = "drill";
        // The texts are numbered from one while levels count from zero, so level 0 has the text
        // "L1".
        for (const char* text : {"L1", "L2", "L3"}) {
            Configs::ModuleLevelData level;
            level.shortText = text;
            _config->talentData.push_back(level);
        }
    }

    // Returns the base type for both kinds of slot. With merge set, the component really is a
    // MergeModuleSlot, which the merge test relies on when it casts back.
    View::ModuleSlot* Slot(bool merge) {
        auto* go = MakeRect(merge ? "MergeSlot" : "Slot");
        auto* card = MakeRect("Card", {0, 0}, {150, 150}, go);
        View::ModuleViewTemplate::BuildDraggable(*card);
        View::ModuleSlot* slot =
            merge ? go->AddComponent<View::MergeModuleSlot>() : go->AddComponent<View::ModuleSlot>();
        // The slot draws through this card, so it must be assigned before a panel fills the slot.
        slot->moduleView = card->GetComponent<View::BaseModuleView>();
        return slot;
    }
    // Makes a filled pair. The tests write empty braces where they want a pair with no module.
    Data::SetupModuleData Pair(int32_t level) {
        return {_config, std::make_shared<Data::ModuleData>("drill", level, 0)};
    }

    std::shared_ptr<Configs::ModuleDataConfig> _config;
};

TEST_F(ModulePanelsTest, DroneSlotsDrawAsManyPairsAsThereAreSlots) {
    auto* panel = MakeRect("Drone")->AddComponent<View::DronePreviewPanel>();
    for (int i = 0; i < 3; ++i) panel->activeSlots.emplace_back(Slot(false));
    struct Case {
        const char* name;
        std::vector<Data::SetupModuleData> pairs;
        std::vector<bool> shown;
    };
    // With four pairs the last one is ignored. With two pairs the third slot is hidden, but the
    // second stays visible although its pair is empty: the number of pairs decides visibility, not
    // their content.
    const std::vector<Case> cases{
        {"more pairs than slots", {Pair(0), Pair(1), Pair(2), Pair(0)}, {true, true, true}},
        {"fewer pairs hide the rest", {Pair(0), {}}, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetupSlots(c.pairs);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(panel->activeSlots[i]->GetGameObject()->ActiveSelf(), c.shown[i]);
    }
    // The empty pair leaves the slot empty and without a record.
    EXPECT_FALSE(panel->activeSlots[1]->ModuleView()->iconImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->activeSlots[1]->ModuleView()->Data(), nullptr);
    EXPECT_TRUE(panel->activeSlots[0]->ModuleView()->iconImage->GetGameObject()->ActiveSelf());
    // The order of a slot is its position in the panel's list.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->activeSlots[static_cast<size_t>(i)]->Order(), i);
}

TEST_F(ModulePanelsTest, DroneLevelBeyondTheLastSpriteShowsTheLastOne) {
    auto* preview = MakeRect("Preview")->AddComponent<View::DroneLevelPreview>();
    preview->levelText = MakeRect("Level")->AddComponent<engine::ui::Text>();
    preview->levelSprites = {engine::SpriteLibrary::Placeholder(), engine::SpriteLibrary::Placeholder()};
    preview->SetDroneLevelView(0);
    EXPECT_EQ(preview->levelText->GetText(), "LEVEL: 1");
    // Two sprites make index 1 the last, so level 7 is clamped to 1. The text follows the clamped
    // level and adds one, giving "LEVEL: 2" and not "LEVEL: 8".
    preview->SetDroneLevelView(7);
    EXPECT_EQ(preview->levelText->GetText(), "LEVEL: 2");
}

TEST_F(ModulePanelsTest, MergeResultShowsTheNextLevelClampedToTheLast) {
    // Merging raises the level by one: level 0 leads to index 1, "L2". Level 2 would lead to index
    // 3, which does not exist, so the last entry, "L3", is used.
    EXPECT_EQ(View::MergeModulesPanel::ResultText(*_config, 0), "L2");
    EXPECT_EQ(View::MergeModulesPanel::ResultText(*_config, 2), "L3");

    auto* panel = MakeRect("Merge")->AddComponent<View::MergeModulesPanel>();
    // The cast is valid because Slot(true) adds a MergeModuleSlot; with false it would be
    // undefined behaviour.
    for (int i = 0; i < 3; ++i) panel->slots.emplace_back(static_cast<View::MergeModuleSlot*>(Slot(true)));
    panel->mergeResultText = MakeRect("Result")->AddComponent<engine::ui::Text>();
    panel->Wire();
    EXPECT_FALSE(panel->IsActive());
    // One filled slot out of three is enough to show a result. Its level 1 leads to index 2, "L3".
    panel->SetupSlots({Pair(1), {}, {}});
    EXPECT_EQ(panel->mergeResultText->GetText(), "L3");
    EXPECT_TRUE(panel->mergeResultText->GetGameObject()->ActiveSelf());
    // With no module in any slot there is nothing to predict, so the result text is hidden.
    panel->SetupSlots({{}, {}, {}});
    EXPECT_FALSE(panel->mergeResultText->GetGameObject()->ActiveSelf());
}

}  // namespace
