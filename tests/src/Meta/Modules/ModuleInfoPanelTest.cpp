/*
 * Covers the level rows of the module info view and the two popups that act on a single module,
 * one for equipping and one for breaking. Each test builds its panel by hand: it creates the
 * objects, assigns the public fields, and calls Wire on the popups to connect the buttons. Clicks
 * are then raised directly on the buttons, and subscribers count or write down what the panel
 * reports. The fixture supplies one module config with three levels, which every card and row
 * uses.
 */
#include "Meta/Modules/View/BreakModulePanel.h"
#include "Meta/Modules/View/ModuleInfoPanel.h"
#include "Meta/Modules/View/ModuleLevelInfoView.h"
#include "Meta/Modules/View/ModuleViewTemplate.h"
#include "platform/engine/GameObject.h"

#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Meta::Modules;

class ModuleInfoPanelTest : public Tests::UiWidgetTest {
protected:
    void SetUp() override {
        UiWidgetTest::SetUp();
        _config = std::make_shared<Configs::ModuleDataConfig>();
        _config->ID = "drill";
        _config->ModuleName = "DRILL";
        // Three entries make the valid level indices 0 to 2, so index 3 is the first one the
        // module lacks.
        for (const char* text : {"+5 damage", "x1.5 damage", "+10 damage"}) {
            Configs::ModuleLevelData level;
            level.fullText = text;
            _config->talentData.push_back(level);
        }
        // One colour for each of the three levels above.
        _config->brightGradeColors = {engine::Color::White(), engine::Color(0.f, 1.f, 0.f, 1.f),
                                      engine::Color(0.f, 0.f, 1.f, 1.f)};
    }

    // The object is attached to the given parent, and the button component is returned because the
    // tests assign it straight to panel fields.
    engine::ui::Button* Button(engine::GameObject* parent, const char* name) {
        return MakeRect(name, {0, 0}, {50, 50}, parent)->AddComponent<engine::ui::Button>();
    }
    // Builds a complete draggable card from the shared template and fills it with a record for the
    // fixture's module. Levels count from zero, so Card(0) is a module at its first level. The id
    // in the record matches the one in the config.
    View::DraggableModuleView* Card(int32_t level) {
        auto* go = MakeRect("Card", {0, 0}, {150, 150});
        View::ModuleViewTemplate::BuildDraggable(*go);
        auto* card = go->GetComponent<View::DraggableModuleView>();
        card->BaseView()->Setup(std::make_shared<Data::ModuleData>("drill", level, 0), _config);
        return card;
    }

    std::shared_ptr<Configs::ModuleDataConfig> _config;
};

TEST_F(ModuleInfoPanelTest, LevelRowsShowReachedLevelsUnlockedAndHideLevelsTheTypeLacks) {
    struct Case {
        int32_t recordLevel;
        int32_t index;
        bool shown;
        bool unlocked;
    };
    // Two separate sprites, so the pointer comparison below can tell which of them was chosen.
    auto locked = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8});
    auto unlocked = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8});
    // A row is unlocked when its index is not above the record's level: level 2 unlocks row 1,
    // while level 1 leaves row 2 locked. Row 3 is hidden even for a record at level 2, because the
    // config has only three entries.
    for (const Case c : {Case{0, 0, true, true}, Case{0, 1, true, false}, Case{2, 1, true, true},
                         Case{1, 2, true, false}, Case{2, 3, false, false}}) {
        SCOPED_TRACE(std::to_string(c.recordLevel) + " row " + std::to_string(c.index));
        auto* go = MakeRect("Row");
        auto* row = go->AddComponent<View::ModuleLevelInfoView>();
        row->stateImage = MakeRect("State", {0, 0}, {10, 10}, go)->AddComponent<engine::ui::Image>();
        row->levelDataText = MakeRect("Text", {0, 0}, {10, 10}, go)->AddComponent<engine::ui::Text>();
        row->lockedSprite = locked;
        row->unlockedSprite = unlocked;
        row->Setup(Data::ModuleData("drill", c.recordLevel, 0), *_config, c.index);
        EXPECT_EQ(go->ActiveSelf(), c.shown);
        // A hidden row has no matching entry in the level list, so going on would read past its
        // end.
        if (!c.shown) continue;
        EXPECT_EQ(row->stateImage->GetSprite(), c.unlocked ? unlocked : locked);
        EXPECT_EQ(row->levelDataText->GetText(), _config->talentData[static_cast<size_t>(c.index)].fullText);
        EXPECT_EQ(row->levelDataText->GetColor(), c.unlocked ? row->unlockedTextColor : row->lockedTextColor);
    }
}

TEST_F(ModuleInfoPanelTest, EquipAndUnequipReportWhatThePanelWasOpenedForAndThenHide) {
    auto* go = MakeRect("Info");
    auto* panel = go->AddComponent<View::ModuleInfoPanel>();
    panel->root = MakeRect("Root", {0, 0}, {10, 10}, go);
    panel->equipButton = Button(go, "Equip");
    panel->unEquipButton = Button(go, "UnEquip");
    panel->closeButton = Button(go, "Close");
    panel->moduleNameText = MakeRect("Name", {0, 0}, {10, 10}, go)->AddComponent<engine::ui::Text>();
    // Called once the fields are set, because it connects the buttons assigned above. The panel is
    // expected to be hidden afterwards.
    panel->Wire();
    EXPECT_FALSE(panel->IsShown());

    std::vector<std::string> journal;
    // The subscriptions stay in local variables so that both handlers keep listening until the
    // test ends.
    auto equip = panel->EquipButtonClick.Subscribe([&](View::BaseModuleView*) { journal.push_back("equip"); });
    auto unequip = panel->UnEquipButtonClick.Subscribe([&](View::ModuleSlot*) { journal.push_back("unequip"); });
    auto* card = Card(1);
    panel->ShowPanel(card->BaseView());
    panel->SetEquipType();
    EXPECT_EQ(panel->moduleNameText->GetText(), "DRILL");
    // Invoke runs the handlers directly, so a button can be clicked here even when a player could
    // not see it. Nothing is reported, yet the panel still closes.
    panel->unEquipButton->OnClick().Invoke();  // hidden in the equip form: no slot was given
    EXPECT_EQ(journal, std::vector<std::string>{});
    EXPECT_FALSE(panel->IsShown());

    // The panel has to be opened again, since the click before closed it.
    panel->ShowPanel(card->BaseView());
    panel->equipButton->OnClick().Invoke();
    EXPECT_EQ(journal, std::vector<std::string>{"equip"});
    EXPECT_EQ(panel->ShownView(), nullptr) << "hiding forgets the module";

    panel->MakeInteractive(false);
    // The close button is checked by whether its object is active, the equip button by its
    // interactable flag.
    EXPECT_FALSE(panel->closeButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->equipButton->Interactable());
}

TEST_F(ModuleInfoPanelTest, TheBreakPanelBreaksTheOfferedCardOnceAndCloseBreaksNothing) {
    auto* go = MakeRect("Break");
    auto* panel = go->AddComponent<View::BreakModulePanel>();
    panel->root = MakeRect("Root", {0, 0}, {10, 10}, go);
    panel->breakButton = Button(go, "BreakButton");
    panel->closeButton = Button(go, "CloseButton");
    panel->priceText = MakeRect("Price", {0, 0}, {10, 10}, go)->AddComponent<engine::ui::Text>();
    panel->Wire();
    int breaks = 0;
    auto sub = panel->BreakModuleClick.Subscribe([&](View::DraggableModuleView*) { ++breaks; });

    Data::WalletUpdateData payout;
    payout.value = 1500;
    // The price is shown in short form, so 1500 becomes 1.5K.
    panel->ShowPanel(Card(0), payout);
    EXPECT_TRUE(panel->root->ActiveSelf());
    EXPECT_EQ(panel->priceText->GetText(), "1.5K");
    panel->closeButton->OnClick().Invoke();
    EXPECT_FALSE(panel->root->ActiveSelf());
    // Closing has dropped the offered card, so a late click on the break button finds nothing to
    // report.
    panel->breakButton->OnClick().Invoke();
    EXPECT_EQ(breaks, 0);

    panel->ShowPanel(Card(0), payout);
    panel->breakButton->OnClick().Invoke();
    // The first click uses up the offer. The second reaches the same handler but has no card left,
    // which is how a double click avoids breaking a module twice.
    panel->breakButton->OnClick().Invoke();
    EXPECT_EQ(breaks, 1);
}

}  // namespace
