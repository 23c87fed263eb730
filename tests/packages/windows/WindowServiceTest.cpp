/*
 * Checks the window service as a whole: opening and closing stacked windows and popups, failures
 * on the way, overlapping requests and teardown. Tests start operations as tasks, run them with
 * Finish or part of the way with Step, then compare the journal of presenter, model and view steps
 * with the open and hide events. The stack and the popups are counted separately, and overlapping
 * requests are expected to take effect in the order they were made. Clear and Dispose end whatever
 * is open or waiting and raise no events.
 */
#include "WindowsFixture.h"

#include "platform/engine/GameObject.h"

#include <stdexcept>

namespace windows_test {
namespace {

using Windows::WindowMode;
using Windows::Transitions::TransitionType;
using Strings = std::vector<std::string>;

// Meant for a task that has already ended. GetResult rethrows the stored failure, and a task that
// succeeded gives "no failure".
template <class T>
std::string FailureOf(tasks::Task<T>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

// The search includes inactive objects, so a hidden window is found and then judged by its
// activity in the hierarchy. False therefore means either hidden or gone, and with several windows
// of one type the first one found decides.
template <class T>
bool IsActive() {
    auto* view = engine::GameObject::FindObjectOfType<T>(true);
    return view && view->GetGameObject()->ActiveInHierarchy();
}

TEST_F(WindowsTest, StackedWindowOverAnotherHidesItAndClosingShowsItAgain) {
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    // Drops the steps of A's own opening, so the journal below holds only what opening B causes.
    Journal().clear();

    auto showB = ShowRecorded<BView>(WindowMode::Stacked);
    Finish(showB);
    // B's model, window and presenter are all made before A is deconstructed, and B is constructed
    // only after that.
    EXPECT_EQ(Journal(), (Strings{"model", "window view2", "presenter view2", "deconstruct view1", "construct view2"}));
    EXPECT_EQ(Service().OpenedWindowsCount(), 2);
    EXPECT_FALSE(IsActive<AView>());
    EXPECT_TRUE(IsActive<BView>());

    Journal().clear();
    Finish(Service().HideStackedWindow());
    // The closing window is taken down completely, view last, before the one beneath is
    // constructed again.
    EXPECT_EQ(Journal(), (Strings{"deconstruct view2", "presenter disposed view2", "model disposed", "view2 disposed",
                                  "construct view1"}));
    EXPECT_EQ(Service().OpenedWindowsCount(), 1);
    EXPECT_TRUE(IsActive<AView>());
    // A is constructed a second time by the same presenter; being covered must not dispose it.
    EXPECT_EQ(Count("presenter disposed view1"), 0) << "the uncovered window lives on";

    Finish(Service().HideStackedWindow());
    EXPECT_EQ(Service().OpenedWindowsCount(), 0);
    // The events were not cleared along the way, so this is the whole history. Uncovering A raises
    // no open event of its own.
    EXPECT_EQ(events, (Strings{"open window", "open window", "hide window", "hide window"}));
}

TEST_F(WindowsTest, StackedWindowsPlayTheirHideTransitionBeforeTheNextOneShows) {
    defaults = Pair(Setting(TransitionType::Fade, 0.25f), Setting(TransitionType::Fade, 0.25f));
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    auto* a = engine::GameObject::FindObjectOfType<AView>();
    EXPECT_FLOAT_EQ(a->CanvasGroup()->Alpha(), 1.f);

    auto showB = ShowRecorded<BView>(WindowMode::Stacked);
    // A few steps into a fade of 0.25 the alpha must lie strictly between 0 and 1, which shows
    // that A is really fading and was not just switched off.
    Step(5);
    EXPECT_LT(a->CanvasGroup()->Alpha(), 1.f) << "A fades out first";
    EXPECT_GT(a->CanvasGroup()->Alpha(), 0.f);
    EXPECT_EQ(Count("construct view2"), 0) << "B waits for A's hide transition";
    Finish(showB);
    EXPECT_FALSE(IsActive<AView>());
    EXPECT_FLOAT_EQ(engine::GameObject::FindObjectOfType<BView>()->CanvasGroup()->Alpha(), 1.f);
}

TEST_F(WindowsTest, PopupLiesOverTheStackedWindowWhichStaysVisible) {
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    EXPECT_TRUE(IsActive<AView>());
    EXPECT_TRUE(IsActive<PopupView>());
    EXPECT_EQ(Service().OpenedWindowsCount(), 1);
    EXPECT_EQ(Service().OpenedPopupsCount(), 1);
    EXPECT_EQ(Count("deconstruct view1"), 0);

    // Copies the list's element instead of referring to it, since the list shrinks when the popup
    // closes.
    auto popup = Container().OpenedPopups().front();
    Finish(Service().HidePopupWindow(*popup));
    EXPECT_EQ(Service().OpenedPopupsCount(), 0);
    EXPECT_TRUE(IsActive<AView>());
    EXPECT_EQ(events, (Strings{"open window", "open popup", "hide popup"}));
}

TEST_F(WindowsTest, TwoPopupsOfOneTypeAreIndependent) {
    Compose();
    // Both shows are started before either is finished, so the second request overlaps the first.
    auto first = ShowRecorded<PopupView>(WindowMode::Popup);
    auto second = ShowRecorded<PopupView>(WindowMode::Popup);
    Finish(first);
    Finish(second);
    EXPECT_EQ(Service().OpenedPopupsCount(), 2);
    EXPECT_EQ(Count("presenter view3"), 2);

    auto one = Container().OpenedPopups().front();
    // The presenter identifies which of the two popups to close; the view type could not tell them
    // apart.
    Finish(Service().HidePopupWindow(*one));
    EXPECT_EQ(Service().OpenedPopupsCount(), 1);
    EXPECT_TRUE(IsActive<PopupView>());
    EXPECT_EQ(events, (Strings{"open popup", "open popup", "hide popup"}));
}

TEST_F(WindowsTest, FailedOpensFaultWithoutEventsOrLeftovers) {
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    // Clearing both records after A has opened lets the checks at the end speak of the failed
    // opens alone. A's living model would otherwise upset the balance of models made and disposed.
    events.clear();
    Journal().clear();

    struct Case {
        const char* name;
        std::function<tasks::Task<void>()> show;
        std::string message;
    };
    // The three opens fail for different reasons: a view without a path, a path without a
    // template, and a mode that the container does not know.
    const std::vector<Case> cases = {
        {"no path", [&] { return ShowRecorded<MissingView>(WindowMode::Popup); },
         "Not found path for window : test view"},
        {"no template", [&] { return ShowRecorded<UnbuiltView>(WindowMode::Popup); },
         "No window template at resource path: popups/test_unbuilt"},
        {"bad mode", [&] { return ShowRecorded<PopupView>(static_cast<WindowMode>(7)); },
         "WindowsContainer: unknown window mode 7"},
    };
    for (const auto& c : cases) {
        auto task = c.show();
        Finish(task);
        EXPECT_TRUE(task.IsFaulted()) << c.name;
        EXPECT_EQ(FailureOf(task), c.message) << c.name;
        // A stays open through every failure, so the stack count remains 1.
        EXPECT_EQ(Service().OpenedWindowsCount(), 1) << c.name;
        EXPECT_EQ(Service().OpenedPopupsCount(), 0) << c.name;
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Count("model"), Count("model disposed")) << "every model made for a failed open is disposed";
    // Gives a destruction that waits for the frame to end the chance to happen before the search
    // for leftovers.
    Step();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<PopupView>(true).empty()) << "no orphaned window";
}

TEST_F(WindowsTest, BlockTransitionFailsTheShow) {
    defaults = Pair(Setting(TransitionType::Block), Setting(TransitionType::None));
    Compose();
    auto show = ShowRecorded<PopupView>(WindowMode::Popup);
    Finish(show);
    EXPECT_TRUE(show.IsFaulted());
    EXPECT_TRUE(events.empty());
    // Unlike a failed open with no path, template or valid mode, this popup is already in the list
    // when its transition fails, and it is expected to stay there.
    EXPECT_EQ(Service().OpenedPopupsCount(), 1) << "a popup that failed its transition stays counted";
}

TEST_F(WindowsTest, HidingAPopupThatIsNotOpenDoesNothing) {
    Compose();
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    auto popup = Container().OpenedPopups().front();
    Finish(Service().HidePopupWindow(*popup));
    Journal().clear();
    events.clear();

    // The same presenter is passed again after its popup has closed. The call must succeed
    // quietly, because a caller may ask twice.
    auto again = Service().HidePopupWindow(*popup);
    Finish(again);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(Journal().empty()) << "no deconstruction, no second disposal";
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowsTest, APopupWhoseWindowWasDestroyedElsewhereCanStillBeClosed) {
    Compose();
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    auto popup = Container().OpenedPopups().front();
    engine::Object::Destroy(engine::GameObject::FindObjectOfType<PopupView>()->GetGameObject());
    // The window is gone only after a step, and the assertion below makes sure the presenter sees
    // it as null before the hide is tried.
    Step();
    ASSERT_EQ(popup->Window(), nullptr);
    auto hide = Service().HidePopupWindow(*popup);
    Finish(hide);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    // Without a window there is nothing left to animate, but the popup must still leave the list,
    // dispose its presenter and raise its hide event.
    EXPECT_EQ(Service().OpenedPopupsCount(), 0);
    EXPECT_EQ(Count("presenter disposed view3"), 1);
    EXPECT_EQ(events, (Strings{"open popup", "hide popup"}));
}

TEST_F(WindowsTest, DoubleHidesInOneFrameDisposeOnce) {
    defaults = Pair(Setting(TransitionType::Fade, 0.2f), Setting(TransitionType::Fade, 0.2f));
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    auto popup = Container().OpenedPopups().front();

    // All four requests are made before a single step runs, so the second of each kind is made
    // while the first is still pending.
    auto hidePopup1 = Service().HidePopupWindow(*popup);
    auto hidePopup2 = Service().HidePopupWindow(*popup);
    auto hideStacked1 = Service().HideStackedWindow();
    auto hideStacked2 = Service().HideStackedWindow();
    // Only the last request is driven to its end; the loop below requires the three earlier ones
    // to be complete by then.
    Finish(hideStacked2);
    for (auto* t : {&hidePopup1, &hidePopup2, &hideStacked1}) ASSERT_TRUE(t->IsCompleted());

    EXPECT_TRUE(hidePopup2.IsCompletedSuccessfully());
    // The two kinds of hide differ here. A popup that is already closed is ignored, while a
    // stacked hide names no window and so fails when the stack is empty.
    EXPECT_TRUE(hideStacked2.IsFaulted()) << "the stack is empty by its turn";
    EXPECT_EQ(FailureOf(hideStacked2), "No stacked window is open");
    EXPECT_EQ(Count("deconstruct view3"), 1);
    EXPECT_EQ(Count("presenter disposed view3"), 1);
    EXPECT_EQ(Count("deconstruct view1"), 1);
    EXPECT_EQ(Count("presenter disposed view1"), 1);
    // One model belonged to A and one to the popup.
    EXPECT_EQ(Count("model disposed"), 2);
    EXPECT_EQ(events, (Strings{"open window", "open popup", "hide popup", "hide window"}));
}

TEST_F(WindowsTest, OverlappingStackedOpensHideTheWindowBeneathOnce) {
    defaults = Pair(Setting(TransitionType::Move, 0.2f), Setting(TransitionType::Move, 0.2f));
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    auto b = ShowRecorded<BView>(WindowMode::Stacked);
    // Asked for while A is still on top. By the time it runs, the first B has to be the window it
    // covers, or A would be deconstructed twice.
    auto b2 = ShowRecorded<BView>(WindowMode::Stacked);
    Finish(b);
    Finish(b2);
    EXPECT_EQ(Service().OpenedWindowsCount(), 3);
    EXPECT_EQ(Count("deconstruct view1"), 1) << "A is covered once";
    EXPECT_EQ(Count("deconstruct view2"), 1) << "the first B is covered by the second";
    EXPECT_FALSE(IsActive<AView>());
    EXPECT_EQ(events, (Strings{"open window", "open window", "open window"}));
}

TEST_F(WindowsTest, ShowBeforeTheContainerStartsWaitsForIt) {
    // Leaves the container not yet initialized, as the check below confirms, so the show has to
    // wait.
    Compose(0);
    auto show = ShowRecorded<PopupView>(WindowMode::Popup);
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_FALSE(Container().IsInitialized());
    EXPECT_EQ(Count("construct view3"), 0);
    Finish(show);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_TRUE(IsActive<PopupView>());
    EXPECT_EQ(events, (Strings{"open popup"}));
}

TEST_F(WindowsTest, ClearTearsEverythingDownAtOnceWithoutEvents) {
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    Finish(ShowRecorded<BView>(WindowMode::Stacked));
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    events.clear();
    Journal().clear();

    Container().Clear();
    // No step is run between Clear and these checks, so the teardown has to be complete when the
    // call returns.
    EXPECT_EQ(Service().OpenedWindowsCount(), 0);
    EXPECT_EQ(Service().OpenedPopupsCount(), 0);
    // The stack goes from the top down, B before A, and the popup comes last. For each window the
    // presenter, model and view are disposed in that order after the deconstruction.
    EXPECT_EQ(Journal(),
              (Strings{"deconstruct view2", "presenter disposed view2", "model disposed", "view2 disposed",
                       "deconstruct view1", "presenter disposed view1", "model disposed", "view1 disposed",
                       "deconstruct view3", "presenter disposed view3", "model disposed", "view3 disposed"}));
    // Further steps would bring out an event that was only delayed.
    Step(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowsTest, ClearEndsOperationsInFlightAndDisposesWhatTheyBuilt) {
    defaults = Pair(Setting(TransitionType::Fade, 0.5f), Setting(TransitionType::Fade, 0.5f));
    Compose();
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    auto popup = Container().OpenedPopups().front();
    // One operation is in the middle of its fade and another waits behind it, so Clear meets both
    // a running and a queued task.
    auto hiding = Service().HidePopupWindow(*popup);
    auto queued = ShowRecorded<OtherPopupView>(WindowMode::Popup);
    Step(3);
    Container().Clear();
    Finish(hiding);
    Finish(queued);
    // Both have to end as canceled and not as faulted, so that callers can tell a teardown from an
    // error.
    EXPECT_TRUE(hiding.IsCanceled());
    EXPECT_TRUE(queued.IsCanceled());
    // The interrupted hide and Clear both deal with this popup, yet its presenter may be disposed
    // only once.
    EXPECT_EQ(Count("presenter disposed view3"), 1);
    EXPECT_EQ(Count("presenter disposed view4"), 1) << "the queued open's presenter is not left behind";
    EXPECT_EQ(Service().OpenedPopupsCount(), 0);
    EXPECT_EQ(events, (Strings{"open popup"}));
}

// Under the sanitizers a transition frame left suspended would show as a leak at exit.
TEST_F(WindowsTest, StoppingMidTransitionLeavesNoOperationSuspended) {
    // Five seconds is far longer than the three steps below, so the first show is surely still in
    // its transition when the scheduler stops.
    defaults = Pair(Setting(TransitionType::Fade, 5.f), Setting(TransitionType::Fade, 5.f));
    Compose();
    auto show = ShowRecorded<PopupView>(WindowMode::Popup);
    auto queued = ShowRecorded<AView>(WindowMode::Stacked);
    Step(3);
    StopScheduler();
    // No Finish here: once the scheduler has stopped, no further frame can complete the tasks, so
    // stopping has to end them itself.
    ASSERT_TRUE(show.IsCompleted());
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_TRUE(show.IsCanceled());
    EXPECT_TRUE(queued.IsCanceled());
    // The service is disposed after the scheduler has stopped, so releasing the windows must not
    // depend on another frame.
    Service().Dispose();
    EXPECT_EQ(Count("presenter disposed view3"), 1);
    EXPECT_EQ(Count("presenter disposed view1"), 1) << "the queued window is not left behind";
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowsTest, DisposingTheServiceClearsTheContainer) {
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    // The task is not driven by steps here; the count and the disposal are checked as soon as
    // Dispose returns.
    Service().Dispose();
    EXPECT_EQ(Service().OpenedWindowsCount(), 0);
    EXPECT_EQ(Count("presenter disposed view1"), 1);
}

}  // namespace
}  // namespace windows_test
