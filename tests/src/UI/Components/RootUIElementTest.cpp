/*
 * Checks how long listeners on a window's RootUIElement live: they hear events dispatched from a
 * child until the window is torn down, and are gone by the time later components are destroyed.
 * Destroy only schedules the teardown and the frame loop's Step carries it out, so what is
 * dispatched or disposed on either side of Step is what each test is about.
 */
#include "UI/Components/RootUIElement.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"

namespace {

namespace Ui = com::ostrelgames::uieventsystem::Runtime;

struct CloseEvent : Ui::UIEventBase {};

class RootUIElementTest : public ::testing::Test {
protected:
    Tests::FrameLoop loop;
};

TEST_F(RootUIElementTest, DropsItsListenersWhenDestroyed) {
    auto* window = engine::GameObject::Create("window");
    auto* root = window->AddComponent<UI::Components::RootUIElement>();
    auto* buttonObject = engine::GameObject::Create("close");
    // The listener sits on the window while the event starts at the button, so this parent link is
    // the path by which it is heard.
    buttonObject->GetTransform()->SetParent(window->GetTransform(), false);
    auto* button = buttonObject->AddComponent<Ui::UiElement>();

    int closes = 0;
    auto subscription = root->AddEventListener<CloseEvent>([&](CloseEvent&) { ++closes; });
    button->DispatchEvent(CloseEvent{});
    EXPECT_EQ(closes, 1);

    engine::Object::Destroy(window);
    button->DispatchEvent(CloseEvent{});
    EXPECT_EQ(closes, 2) << "a destroy is carried out at the end of the frame";
    loop.Step();
    // The subscription outlives the element it was made on, so Dispose has to cope with a listener
    // that is already dropped.
    EXPECT_NO_THROW(subscription.Dispose()) << "the presenter's late unsubscribe is harmless";
}

TEST_F(RootUIElementTest, ListenersGoBeforeTheRootIsFreed) {
    auto* window = engine::GameObject::Create("window");
    auto* root = window->AddComponent<UI::Components::RootUIElement>();
    int calls = 0;
    root->AddEventListener<CloseEvent>([&](CloseEvent&) { ++calls; });
    // A later component of the window raises one last event while it is destroyed.
    struct LastWords : engine::Component {
        UI::Components::RootUIElement* root = nullptr;
        void OnDestroy() override { root->DispatchEvent(CloseEvent{}); }
    };
    // Added after the root element, so its OnDestroy runs once the root has dropped its listeners
    // but while the root pointer can still be used.
    window->AddComponent<LastWords>()->root = root;
    engine::Object::Destroy(window);
    loop.Step();
    EXPECT_EQ(calls, 0) << "the root's listeners were dropped when it was destroyed";
}

}  // namespace
