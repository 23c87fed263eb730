/*
 * Builds a small object tree by hand, wires it to a PlanetSwitchWidget and clicks the engine
 * buttons to see which planet id each event carries. A click passes from a button through the
 * widget to a subscriber, which records it. Wiring has to come before the clicks, since the widget
 * listens only while enabled with its buttons assigned.
 */
#include "Meta/Lobby/View/PlanetSwitchWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Meta::Lobby::View::PlanetSwitchWidget;

struct Widget {
    Tests::FrameLoop loop;
    engine::GameObject* root = engine::GameObject::Create("PlanetSwitch");
    PlanetSwitchWidget* widget = root->AddComponent<PlanetSwitchWidget>();
    engine::ui::Button* previous = Child("Previous")->AddComponent<engine::ui::Button>();
    engine::ui::Button* next = Child("Next")->AddComponent<engine::ui::Button>();
    std::vector<std::string> heard;

    engine::GameObject* Child(const char* name) {
        auto* child = engine::GameObject::Create(name);
        child->GetTransform()->SetParent(root->GetTransform());
        return child;
    }
    // The fields are assigned while the root is inactive, so switching it on again runs the
    // widget's enabling with the buttons already in place. On a root that stayed active, the
    // widget would have nothing to listen to until its next enable.
    void Wire(bool withSelect) {
        root->SetActive(false);
        widget->previousButton = previous;
        widget->nextButton = next;
        widget->planetNameLabel = Child("Name")->AddComponent<engine::ui::Text>();
        if (withSelect) widget->selectCurrentPlanetButton = Child("Select")->AddComponent<engine::ui::Button>();
        root->SetActive(true);
    }
};

TEST(PlanetSwitchWidget, ButtonsReportTheCurrentPlanetWhileEnabled) {
    Widget w;
    w.Wire(true);
    auto a =
        w.widget->OnPreviousPlanetButton().Subscribe([&](const std::string& id) { w.heard.push_back("prev " + id); });
    auto b = w.widget->OnNextPlanetButton().Subscribe([&](const std::string& id) { w.heard.push_back("next " + id); });
    auto c = w.widget->OnSelectCurrentPlanetButton().Subscribe(
        [&](const std::string& id) { w.heard.push_back("select " + id); });
    w.widget->SetPlanetData("p_2", "Mars", "");
    EXPECT_EQ(w.widget->planetNameLabel->GetText(), "Mars");

    w.previous->OnClick().Invoke();
    w.next->OnClick().Invoke();
    w.widget->selectCurrentPlanetButton->OnClick().Invoke();
    EXPECT_EQ(w.heard, (std::vector<std::string>{"prev p_2", "next p_2", "select p_2"}));

    // Disabled it stops listening; enabled again it listens once, not twice.
    w.root->SetActive(false);
    w.next->OnClick().Invoke();
    w.root->SetActive(true);
    w.next->OnClick().Invoke();
    // Three entries from the first round plus one from the click after enabling make 4; a click
    // heard while disabled, or a doubled listener, would give 5.
    EXPECT_EQ(w.heard.size(), 4u);

    w.widget->SetSwitchButtonsVisibility(false);
    EXPECT_FALSE(w.previous->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(w.next->GetGameObject()->ActiveSelf());
}

TEST(PlanetSwitchWidget, WorksWithoutASelectButton) {
    Widget w;
    w.Wire(false);
    // Enabling has to cope with an unset select button. Its event can still be subscribed to, and
    // a click on next must not leak into it.
    int selects = 0;
    auto c = w.widget->OnSelectCurrentPlanetButton().Subscribe([&](const std::string&) { ++selects; });
    w.next->OnClick().Invoke();
    EXPECT_EQ(selects, 0);
}

}  // namespace
