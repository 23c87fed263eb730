/*
 * Tests how an event travels through a tree of UI elements: the raising element's own listeners
 * run first, then those of each parent element up to the root, unless the event was stopped. The
 * tests build small object trees, add listeners that write to the fixture's calls list, and
 * dispatch from a lower element. Several change or destroy parts of the tree, to fix when the
 * parent is looked up and what a dispatch survives.
 */
#include "UiEventTestSupport.h"

namespace {

using namespace UiEventTests;
using Strings = std::vector<std::string>;

using UiElementTest = UiEventTest;

TEST_F(UiElementTest, EventFromANestedButtonBubblesUpToTheRootOnce) {
    auto* root = Element("window");
    auto* content = Element("content", root);
    auto* panel = Element("panel", content);
    auto* button = Element("button", panel);
    EXPECT_EQ(button->Parent(), panel);
    EXPECT_EQ(root->Parent(), nullptr);

    root->AddEventListener<ClickEvent>(Record("root"));
    panel->AddEventListener<ClickEvent>(Record("panel"));
    button->AddEventListener<ClickEvent>(Record("button1"));
    button->AddEventListener<ClickEvent>(Record("button2"));
    // Listens for another event type, so the click must pass content without a call and still go
    // on to panel's other ancestors.
    content->AddEventListener<OtherEvent>([this](OtherEvent&) { calls.push_back("other"); });

    button->DispatchEvent(ClickEvent("close"));
    EXPECT_EQ(calls, (Strings{"button1:close", "button2:close", "panel:close", "root:close"}));

    calls.clear();
    content->DispatchEvent(ClickEvent("mid"));
    // Button and panel lie below content, so their listeners stay silent: events go up and not
    // down.
    EXPECT_EQ(calls, (Strings{"root:mid"})) << "only the raiser and the elements above it";
}

TEST_F(UiElementTest, ListenersAreChosenByTheTypeNamedAtDispatch) {
    auto* root = Element("window");
    auto* button = Element("button", root);
    root->AddEventListener<ClickEvent>(Record("base"));
    root->AddEventListener<SpecialClickEvent>([this](SpecialClickEvent&) { calls.push_back("special"); });

    // One object is dispatched twice, first as its own type and then through a base reference. The
    // static type at the call picks the listeners, so the first dispatch does not reach the base
    // listener, nor the second the special one.
    SpecialClickEvent special;
    button->DispatchEvent(special);
    EXPECT_EQ(calls, (Strings{"special"}));
    calls.clear();
    button->DispatchEvent(static_cast<ClickEvent&>(special));
    // Nothing follows the colon because the event was created without a source.
    EXPECT_EQ(calls, (Strings{"base:"}));
}

TEST_F(UiElementTest, DispatchWithoutListenersAnywhereDoesNothing) {
    auto* button = Element("button", Element("window"));
    EXPECT_NO_THROW(button->DispatchEvent(OtherEvent{}));
    auto* alone = Element("alone");
    EXPECT_NO_THROW(alone->DispatchEvent(ClickEvent{}));
}

TEST_F(UiElementTest, HandledEventStopsWhereItWasHandled) {
    auto* root = Element("window");
    auto* panel = Element("panel", root);
    auto* button = Element("button", panel);
    // Stop is called by the first of two listeners on the panel. It keeps the event from moving on
    // to the root, but does not cut short the panel's own list.
    panel->AddEventListener<StoppableEvent>([this](StoppableEvent& e) {
        calls.push_back("panel");
        e.Stop();
    });
    panel->AddEventListener<StoppableEvent>([this](StoppableEvent&) { calls.push_back("panel, later"); });
    root->AddEventListener<StoppableEvent>([this](StoppableEvent&) { calls.push_back("root"); });
    button->DispatchEvent(StoppableEvent{});
    EXPECT_EQ(calls, (Strings{"panel", "panel, later"})) << "the element's own listeners all run";
}

TEST_F(UiElementTest, ParentIsFoundOnceAmongAncestorsOnly) {
    auto* window = Element("window");
    auto* plain = engine::GameObject::Create("plain layout");  // no element on it
    plain->GetTransform()->SetParent(window->GetTransform(), false);
    auto* button = engine::GameObject::Create("button");
    button->GetTransform()->SetParent(plain->GetTransform(), false);
    // Two elements share one object, so the search for a parent has to begin above that object;
    // otherwise second could find first.
    auto* first = button->AddComponent<Ui::UiElement>();
    auto* second = button->AddComponent<Ui::UiElement>();
    EXPECT_EQ(first->Parent(), window) << "skips objects without an element";
    EXPECT_EQ(second->Parent(), window) << "an element on the same object is not a parent";

    auto* other = Element("other window");
    // Moves the button after its parent has been found. The event below still goes to the old
    // window, so code that moves an element cannot expect its events to follow the new place.
    button->GetTransform()->SetParent(other->GetTransform());
    EXPECT_EQ(first->Parent(), window) << "re-parenting later does not change the chain";
    window->AddEventListener<ClickEvent>(Record("old"));
    other->AddEventListener<ClickEvent>(Record("new"));
    first->DispatchEvent(ClickEvent("x"));
    EXPECT_EQ(calls, (Strings{"old:x"}));
}

TEST_F(UiElementTest, BubblingEndsAtADestroyedParent) {
    auto* root = Element("window");
    auto* panel = Element("panel", root);
    auto* button = Element("button", panel);
    root->AddEventListener<ClickEvent>(Record("root"));
    button->AddEventListener<ClickEvent>(Record("button"));
    // Takes the button out of the panel first, because destroying the panel's object would destroy
    // its children too.
    button->GetTransform()->SetParent(root->GetTransform());
    engine::Object::DestroyImmediate(panel->GetGameObject());
    // The button now hangs under root, yet its parent is null: a destroyed parent is not replaced
    // by a new search, and root hears nothing.
    EXPECT_EQ(button->Parent(), nullptr);
    button->DispatchEvent(ClickEvent("x"));
    EXPECT_EQ(calls, (Strings{"button:x"}));
}

TEST_F(UiElementTest, ListenerMayDestroyTheRaisingElementDuringDispatch) {
    auto* root = Element("window");
    auto* button = Element("button", root);
    // The raw button pointer dangles after the destruction, so the handle is what the test asks
    // afterwards.
    engine::Handle<Ui::UiElement> buttonHandle = button;
    auto* buttonObject = button->GetGameObject();
    // Destroys the element whose listeners are being run. The dispatch may not rely on the element
    // after this call, neither for the remaining listeners nor for finding the way up to root.
    button->AddEventListener<ClickEvent>([&](ClickEvent&) { engine::Object::DestroyImmediate(buttonObject); });
    button->AddEventListener<ClickEvent>(Record("button, later"));
    root->AddEventListener<ClickEvent>(Record("root"));
    button->DispatchEvent(ClickEvent("x"));
    EXPECT_TRUE(buttonHandle.IsDestroyed());
    EXPECT_EQ(calls, (Strings{"button, later:x", "root:x"})) << "the event still travels up";
}

TEST_F(UiElementTest, ListenersCanBeAddedBeforeTheElementAwakes) {
    auto* root = Element("window");
    auto* object = engine::GameObject::Create("hidden button");
    // Deactivated before the element is added, so the element does not awake until SetActive(true)
    // below.
    object->SetActive(false);
    object->GetTransform()->SetParent(root->GetTransform(), false);
    auto* button = object->AddComponent<Ui::UiElement>();
    // Must work without anything that awaking sets up, and the listener must still be there once
    // the element has awoken.
    EXPECT_NO_THROW(button->AddEventListener<ClickEvent>(Record("button")));
    root->AddEventListener<ClickEvent>(Record("root"));
    object->SetActive(true);
    button->DispatchEvent(ClickEvent("x"));
    EXPECT_EQ(calls, (Strings{"button:x", "root:x"}));
}

}  // namespace
