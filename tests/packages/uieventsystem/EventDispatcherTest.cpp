/*
 * Exercises the event dispatcher: listeners are kept by event type, run in the order they were
 * added, and are removed either through the returned subscription or by naming object and member.
 * The listeners append to the fixture's calls list, and comparing that list checks both who ran
 * and in which order. Later tests change the listeners from inside a running dispatch, or let a
 * subscription outlive its dispatcher.
 */
#include "UiEventTestSupport.h"

namespace {

using namespace UiEventTests;
using Ui::EventDispatcher;
using Strings = std::vector<std::string>;

/// A presenter with a member listener, as windows have.
struct Presenter {
    // Points to the calls list of the fixture, which must outlive the presenter.
    std::vector<std::string>* calls;
    std::string name;
    void OnClick(ClickEvent& e) { calls->push_back(name + ":" + e.source); }
    void OnOther(ClickEvent&) { calls->push_back(name + ":other"); }
};

class EventDispatcherTest : public UiEventTest {
protected:
    EventDispatcher dispatcher;
    void Click(std::string source) {
        ClickEvent e(std::move(source));
        dispatcher.DispatchEvent(e);
    }
};

TEST_F(EventDispatcherTest, DisposingASubscriptionRemovesThatCallbackOnly) {
    // Adds the same callback twice, so the test can tell removing one subscription from removing
    // every equal callback.
    auto twice = Record("same");
    auto first = dispatcher.AddEventListener<ClickEvent>(twice);
    auto second = dispatcher.AddEventListener<ClickEvent>(twice);
    auto other = dispatcher.AddEventListener<ClickEvent>(Record("other"));
    Click("a");
    EXPECT_EQ(calls, (Strings{"same:a", "same:a", "other:a"}));

    calls.clear();
    first.Dispose();
    // A second Dispose must do nothing; if it removed by equality, it would take the entry that
    // belongs to second.
    first.Dispose();
    Click("b");
    EXPECT_EQ(calls, (Strings{"same:b", "other:b"}));

    second.Dispose();
    other.Dispose();
    EXPECT_EQ(dispatcher.TypeCount(), 0u) << "a type without listeners is forgotten";
    calls.clear();
    Click("c");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, RemovingAMemberListenerTakesItsLastAddedOccurrence) {
    Presenter p{&calls, "p"};
    Presenter q{&calls, "q"};
    dispatcher.AddEventListener<ClickEvent>(&p, &Presenter::OnClick);
    dispatcher.AddEventListener<ClickEvent>(&q, &Presenter::OnClick);
    dispatcher.AddEventListener<ClickEvent>(&p, &Presenter::OnOther);
    dispatcher.AddEventListener<ClickEvent>(&p, &Presenter::OnClick);

    // The list is p, q, p:other, p. Taking the last p leaves p, q, p:other; taking the first would
    // leave q in front and change the order of calls.
    dispatcher.RemoveEventListener<ClickEvent>(&p, &Presenter::OnClick);
    Click("1");
    EXPECT_EQ(calls, (Strings{"p:1", "q:1", "p:other"}));

    calls.clear();
    dispatcher.RemoveEventListener<OtherEvent>(&p, &Presenter::OnOther);  // other type: nothing
    dispatcher.RemoveEventListener<ClickEvent>(&q, &Presenter::OnOther);  // never added: nothing
    Click("2");
    EXPECT_EQ(calls, (Strings{"p:2", "q:2", "p:other"}));
    EXPECT_EQ(dispatcher.ListenerCount<ClickEvent>(), 3u);
}

TEST_F(EventDispatcherTest, DisposingAMemberSubscriptionRemovesOneOccurrenceOnce) {
    Presenter p{&calls, "p"};
    Presenter q{&calls, "q"};
    auto first = dispatcher.AddEventListener<ClickEvent>(&p, &Presenter::OnClick);
    dispatcher.AddEventListener<ClickEvent>(&q, &Presenter::OnClick);
    auto second = dispatcher.AddEventListener<ClickEvent>(&p, &Presenter::OnClick);

    // Unlike the subscription of a plain callback, this one does not point at its own entry: p, q,
    // p becomes p, q although first was added at the front.
    first.Dispose();  // like removing the callback: its last occurrence goes
    first.Dispose();
    Click("1");
    EXPECT_EQ(calls, (Strings{"p:1", "q:1"}));

    dispatcher.RemoveEventListener<ClickEvent>(&p, &Presenter::OnClick);
    // The line above has already removed the remaining p, so this subscription finds no match and
    // must not fall back on another entry.
    second.Dispose();  // nothing of p is left to remove; q stays
    calls.clear();
    Click("2");
    EXPECT_EQ(calls, (Strings{"q:2"}));
}

TEST_F(EventDispatcherTest, ChangesDuringDispatchTakeEffectSafely) {
    // Declared ahead of the listener that captures it by reference, and assigned only after that
    // listener is added. This puts the remover before its victim in the list, so the victim is
    // removed before its turn comes.
    EventDispatcher::EventListenerUnsubscriber<ClickEvent> victim;
    dispatcher.AddEventListener<ClickEvent>([&](ClickEvent& e) {
        calls.push_back("remover:" + e.source);
        victim.Dispose();
        dispatcher.AddEventListener<ClickEvent>(Record("late"));
    });
    victim = dispatcher.AddEventListener<ClickEvent>(Record("victim"));
    dispatcher.AddEventListener<ClickEvent>(Record("last"));

    Click("1");
    EXPECT_EQ(calls, (Strings{"remover:1", "last:1"})) << "removed: not called; added: not yet";
    calls.clear();
    Click("2");
    // The second click adds another "late" listener, but only the one from the first click is
    // called. The victim's second Dispose has no effect.
    EXPECT_EQ(calls, (Strings{"remover:2", "last:2", "late:2"}));
}

TEST_F(EventDispatcherTest, RemoveAllListenersDuringDispatchStopsTheRest) {
    auto* root = Element("window");
    auto* button = Element("button", root);
    // The root is cleared while the event is still at the button, so by the time it bubbles up
    // there is no root listener left to run.
    button->AddEventListener<ClickEvent>([&](ClickEvent&) {
        calls.push_back("clear root");
        root->RemoveAllListeners();
    });
    auto kept = root->AddEventListener<ClickEvent>(Record("root"));
    button->DispatchEvent(ClickEvent("x"));
    EXPECT_EQ(calls, (Strings{"clear root"}));
    EXPECT_EQ(root->Dispatcher().TypeCount(), 0u);
    EXPECT_NO_THROW(kept.Dispose());
}

TEST_F(EventDispatcherTest, SubscriptionOutlivingItsDispatcherIsHarmless) {
    EventDispatcher::EventListenerUnsubscriber<ClickEvent> subscription;
    {
        EventDispatcher local;
        subscription = local.AddEventListener<ClickEvent>(Record("x"));
    }
    // The dispatcher is already destroyed here, so Dispose has to notice that and not reach into
    // it.
    EXPECT_NO_THROW(subscription.Dispose());
    // A default-constructed subscription never belonged to a dispatcher and must accept Dispose as
    // well.
    EventDispatcher::EventListenerUnsubscriber<ClickEvent> empty;
    EXPECT_NO_THROW(empty.Dispose());
}

}  // namespace
