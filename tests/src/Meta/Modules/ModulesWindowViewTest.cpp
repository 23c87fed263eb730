/*
 * Drives a modules window through its buttons and root element and checks which listeners hear
 * about it, and in what order. The fixture builds the window by hand, hooks the view and the
 * transmitter together, and lets five event listeners write into one shared journal. A test then
 * acts on the view and compares the whole journal, so a missing, extra or misplaced event fails
 * it.
 */
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"

#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Meta::Modules;

class ModulesWindowViewTest : public Tests::UiWidgetTest {
protected:
    void SetUp() override {
        UiWidgetTest::SetUp();
        auto* windowGo = MakeRect("ModulesWindow", {0, 0}, {540, 960});
        _view = windowGo->AddComponent<View::ModulesWindowView>();
        _view->root = windowGo->AddComponent<UI::Components::RootUIElement>();
        _view->dronePreviewPanel =
            MakeRect("Drone", {0, 0}, {100, 100}, windowGo)->AddComponent<View::DronePreviewPanel>();
        _view->mergeModulesPanel =
            MakeRect("Merge", {0, 0}, {100, 100}, windowGo)->AddComponent<View::MergeModulesPanel>();
        _view->mergeModulesButton =
            MakeRect("MergeTab", {0, 0}, {100, 100}, windowGo)->AddComponent<engine::ui::Button>();
        _view->dronePreviewButton =
            MakeRect("DroneTab", {0, 0}, {100, 100}, windowGo)->AddComponent<engine::ui::Button>();
        // The panels and buttons are assigned by hand above, so this has to come after them and
        // before any click is invoked.
        _view->SubscribeWidgets();
        _transmitter.Configure(*_view);
        // Events of the view and of the transmitter go into the same journal, which is what lets a
        // test compare their order with each other.
        _subs.push_back(_view->UpdateForMergePanel.Subscribe([this] { _journal.push_back("update"); }));
        _subs.push_back(_transmitter.OnMergeTabClick.Subscribe([this] { _journal.push_back("merge tab"); }));
        _subs.push_back(_transmitter.OnCloseWindowClick.Subscribe([this] { _journal.push_back("close"); }));
        _subs.push_back(_transmitter.OnInventoryModuleClick.Subscribe(
            [this](View::DraggableModuleView*) { _journal.push_back("card"); }));
        _subs.push_back(_view->TryClickDropModuleOnSlot.Subscribe(
            [this](View::DraggableModuleView*) { _journal.push_back("presenter card"); }));
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are dropped before the view is unwired and
        // the base fixture tears down.
        _subs.clear();
        _view->UnsubscribeWidgets();
        UiWidgetTest::TearDown();
    }

    View::ModulesWindowView* _view = nullptr;
    Transmitters::ModulesActionTransmitter _transmitter;
    std::vector<std::string> _journal;
    std::vector<core::Subscription> _subs;
};

TEST_F(ModulesWindowViewTest, TabsSwitchPanelsAndTellThePresenterAndTheTutorials) {
    // Passing false selects the tab silently: the journal stays empty, while the panels and
    // buttons still change. The button of the open tab is the one that can't be pressed.
    _view->SelectDronePreviewTab(false);
    EXPECT_TRUE(_journal.empty());
    EXPECT_FALSE(_view->IsMergePanelActive());
    EXPECT_FALSE(_view->dronePreviewButton->Interactable());
    EXPECT_TRUE(_view->mergeModulesButton->Interactable());

    _view->mergeModulesButton->OnClick().Invoke();
    EXPECT_TRUE(_view->IsMergePanelActive());
    EXPECT_FALSE(_view->dronePreviewPanel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(_view->mergeModulesButton->Interactable());
    EXPECT_EQ(_journal, (std::vector<std::string>{"update", "merge tab"}));

    _journal.clear();
    // Only "update" is expected, because the journal listens to the transmitter's merge tab, close
    // and card events and to nothing for the drone tab.
    _view->dronePreviewButton->OnClick().Invoke();
    EXPECT_FALSE(_view->IsMergePanelActive());
    EXPECT_TRUE(_view->dronePreviewPanel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(_journal, (std::vector<std::string>{"update"}));
}

TEST_F(ModulesWindowViewTest, CardTapsReachThePresenterBeforeTheTutorialsAndCloseReachesTheTransmitter) {
    // A null card is enough here, as the journal listeners ignore their argument and record only
    // that they ran.
    _view->ClickInventoryModule(nullptr);
    EXPECT_EQ(_journal, (std::vector<std::string>{"presenter card", "card"}));
    _journal.clear();
    _view->Root()->DispatchEvent(UI::Components::Events::CloseWindowButtonEvent{});
    EXPECT_EQ(_journal, (std::vector<std::string>{"close"}));
}

}  // namespace
