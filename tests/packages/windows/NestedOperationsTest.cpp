/*
 * Drives the window service from inside a window's own steps, during another window's transition
 * and on a container that cannot start, to pin down which operations wait, which are refused and
 * in what order they end. The service builds the asking presenter itself, so a single static Ask
 * carries the request in and the outcome or the running task back out. A request that its step
 * awaits is expected to be refused, while one left running is expected to run after the current
 * operation. An Ask is used up by the first step that matches it, so it has to be set again before
 * each show.
 */
#include "WindowsFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/tasks/Waits.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace windows_test {
namespace {

using Windows::WindowMode;
using Windows::Transitions::TransitionType;
using Strings = std::vector<std::string>;

/// What an AskingPresenter asks the window service for, when, and what came of it.
struct Ask {
    // ConstructionAfterAFrame asks only after the step has been suspended and resumed, so a
    // refusal there cannot depend on the step still running inside the call that started it.
    enum class When { Construction, ConstructionAfterAFrame, Deconstruction, Disposal };
    When when = When::Construction;
    /// Awaited inside the step (a presenter waiting for the answer) or started and left.
    bool awaited = true;
    // Empty means there is nothing to ask. The asking presenter is passed along so that a request
    // can aim at its own window, as closing itself does.
    std::function<tasks::Task<void>(Windows::IWindowService&, Windows::Common::IPresenter& self)> request;

    // Set by the first matching step and not cleared by the presenter, so the request goes out
    // once even if the same step runs again.
    bool asked = false;
    // Filled when awaited is false. It keeps the started task within the test's reach after the
    // step that started it has returned.
    std::optional<tasks::Task<void>> leftRunning;
    std::string outcome;  // "done" or the failure's text, once the awaited request ended
};

// Show receives the presenter as a type, so a test has no instance to configure beforehand; the
// presenter and the test meet in this one object instead.
Ask& Asked() {
    static Ask ask;
    return ask;
}

/// A popup presenter that asks the window service for something from inside one of its
/// own steps, once.
template <class TWindow>
class AskingPresenter : public RecordingPresenter<TWindow> {
    using Base = RecordingPresenter<TWindow>;

public:
    using Base::Base;

    // Asks before the base class constructs anything. A refusal is caught in AskNow, so the
    // construction then carries on and the popup still opens.
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override {
        auto& ask = Asked();
        if (IsTurn(Ask::When::Construction) || IsTurn(Ask::When::ConstructionAfterAFrame)) {
            if (ask.when == Ask::When::ConstructionAfterAFrame) {
                auto frame = tasks::NextFrame();
                co_await frame;
            }
            auto asking = AskNow();
            co_await asking;
        }
        auto constructing = Base::ConstructWindow();
        co_return co_await constructing;
    }

    // Asks ahead of the base deconstruction, while the closing of this popup is still in progress.
    tasks::Task<void> DeconstructWindow() override {
        if (IsTurn(Ask::When::Deconstruction)) {
            auto asking = AskNow();
            co_await asking;
        }
        auto deconstructing = Base::DeconstructWindow();
        co_await deconstructing;
    }

    void Dispose() override {
        // Dispose is not a coroutine and cannot await, so the task is let go. With awaited false
        // nothing is lost, as AskNow has already stored the request in leftRunning.
        if (IsTurn(Ask::When::Disposal)) AskNow().Forget();
        Base::Dispose();
    }

private:
    // Claims the turn as well as testing for it: a true answer sets asked. A false answer changes
    // nothing, which is why ConstructWindow can chain two calls with ||.
    bool IsTurn(Ask::When when) {
        auto& ask = Asked();
        if (ask.asked || ask.when != when || !ask.request) return false;
        ask.asked = true;
        return true;
    }

    tasks::Task<void> AskNow() {
        auto& ask = Asked();
        // The request is made outside the try, so only a failure delivered through the task
        // becomes the outcome. The this-> is required because the base class depends on the
        // template parameter.
        auto request = ask.request(this->WindowService, *this);
        if (!ask.awaited) {
            ask.leftRunning = std::move(request);
            co_return;
        }
        // Swallowing the failure keeps the refusal of the inner request from failing the step, and
        // with it the outer show or hide.
        try {
            co_await request;
            ask.outcome = "done";
        } catch (const std::exception& e) {
            ask.outcome = e.what();
        }
    }
};

class NestedOperationsTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The static Ask outlives a test, so a request or task left by the previous one is dropped
        // here.
        Asked() = Ask{};
    }

    tasks::Task<void> ShowAsking(WindowMode mode = WindowMode::Popup) {
        return Service().Show<PopupView, RecordingModel, AskingPresenter<PopupView>>(mode);
    }
};

auto ShowOtherPopup() {
    return [](Windows::IWindowService& service, Windows::Common::IPresenter&) {
        return service.Show<OtherPopupView, RecordingModel, RecordingPresenter<OtherPopupView>>(WindowMode::Popup);
    };
}

TEST_F(NestedOperationsTest, AWindowAskedForInsideAStepThatAwaitsItFailsAtOnceNamingBothWindows) {
    struct Case {
        const char* name;
        Ask::When when;
        std::function<tasks::Task<void>(Windows::IWindowService&, Windows::Common::IPresenter&)> request;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a popup during its own construction", Ask::When::Construction, ShowOtherPopup(),
         "Showing popup 'test_other_popup' was asked for from inside the construction of 'test_popup', which waits "
         "for it; refused, as neither could ever go on"},
        {"a popup a frame into its construction", Ask::When::ConstructionAfterAFrame, ShowOtherPopup(),
         "Showing popup 'test_other_popup' was asked for from inside the construction of 'test_popup'"},
        {"its own closing during its construction", Ask::When::Construction,
         [](Windows::IWindowService& service, Windows::Common::IPresenter& self) {
             return service.HidePopupWindow(self);
         },
         "Closing popup 'test_popup' was asked for from inside the construction of 'test_popup'"},
        {"a stacked window during its deconstruction", Ask::When::Deconstruction,
         [](Windows::IWindowService& service, Windows::Common::IPresenter&) {
             return service.Show<AView, RecordingModel, RecordingPresenter<AView>>(WindowMode::Stacked);
         },
         "Showing stacked window 'test_a' was asked for from inside the deconstruction of 'test_popup'"},
    };
    Compose();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the first three fields and returns the others to their defaults, so asked is false
        // again and the next popup takes its turn.
        Asked() = Ask{c.when, true, c.request};
        events.clear();

        auto show = ShowAsking();
        Finish(show);
        // In this case the request is made only when the popup closes, so the popup has to be
        // hidden first. The construction cases leave it open.
        if (c.when == Ask::When::Deconstruction) {
            auto popup = Container().OpenedPopups().front();
            auto hide = Service().HidePopupWindow(*popup);
            Finish(hide);
            EXPECT_TRUE(hide.IsCompletedSuccessfully());
        }
        EXPECT_TRUE(show.IsCompletedSuccessfully());
        // rfind with position 0 can match only at the start, so this is a prefix test. The first
        // case spells out the reason for the refusal, the others stop after naming both windows.
        EXPECT_EQ(Asked().outcome.rfind(c.message, 0), 0u) << Asked().outcome;
        // A model is either disposed or belongs to an open popup: one popup is still open after
        // the construction cases, none after the deconstruction case.
        EXPECT_EQ(Count("model"), Count("model disposed") + Service().OpenedPopupsCount())
            << "a refused window is not left behind";

        // Nothing waits any more: the next operations run as usual.
        auto after = ShowRecorded<OtherPopupView>(WindowMode::Popup);
        Finish(after);
        EXPECT_TRUE(after.IsCompletedSuccessfully());
        // The popup just opened is the last in the list; an asking popup that is still open stands
        // before it.
        auto close = Service().HidePopupWindow(*Container().OpenedPopups().back());
        Finish(close);
        EXPECT_TRUE(close.IsCompletedSuccessfully());
        Container().Clear();
    }
}

TEST_F(NestedOperationsTest, AWindowAskedForInsideAStepThatDoesNotAwaitItRunsAfterTheCurrentOperation) {
    struct Case {
        const char* name;
        Ask::When when;
        Strings events;
    };
    // The other popup takes its place in the queue when it is asked for. Asked for during the
    // construction it comes before the later hide, giving open, open, hide; asked for during the
    // hide it opens after it.
    const std::vector<Case> cases = {
        {"during the construction", Ask::When::Construction, {"open popup", "open popup", "hide popup"}},
        {"during the deconstruction", Ask::When::Deconstruction, {"open popup", "hide popup", "open popup"}},
        {"during the disposal", Ask::When::Disposal, {"open popup", "hide popup", "open popup"}},
    };
    Compose();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Asked() = Ask{c.when, false, ShowOtherPopup()};
        events.clear();

        auto show = ShowAsking();
        Finish(show);
        // The asking popup opened first, so it is at the front even if the other one is open by
        // now.
        auto asking = Container().OpenedPopups().front();
        auto hide = Service().HidePopupWindow(*asking);
        Finish(hide);
        ASSERT_TRUE(Asked().leftRunning.has_value());
        // The end of the hide does not imply the end of the request it left behind, so that task
        // is driven separately.
        Finish(*Asked().leftRunning);

        EXPECT_TRUE(show.IsCompletedSuccessfully());
        EXPECT_TRUE(hide.IsCompletedSuccessfully());
        EXPECT_TRUE(Asked().leftRunning->IsCompletedSuccessfully());
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Service().OpenedPopupsCount(), 1) << "the other popup is open";
        Container().Clear();
    }
}

TEST_F(NestedOperationsTest, AShowAskedForDuringATransitionRunsAfterIt) {
    defaults = Pair(Setting(TransitionType::Fade, 0.5f), Setting(TransitionType::Fade, 0.5f));
    Compose();
    auto show = ShowRecorded<PopupView>(WindowMode::Popup);
    Step(3);
    ASSERT_FALSE(show.IsCompleted()) << "still in its show transition";
    auto other = ShowRecorded<OtherPopupView>(WindowMode::Popup);
    // Only the second show is driven to its end; the first is expected to be complete by then.
    Finish(other);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_TRUE(other.IsCompletedSuccessfully());
    EXPECT_EQ(events, (Strings{"open popup", "open popup"}));
}

TEST_F(NestedOperationsTest, AContainerThatCannotStartRefusesAtOnceAndLaterOperationsStillRun) {
    Compose(0);
    engine::GameObject* go = Container().GetGameObject();
    go->SetActive(false);
    auto show = ShowRecorded<PopupView>(WindowMode::Popup);
    // Checked without running a frame, so the refusal has to be there when the call returns.
    ASSERT_TRUE(show.IsCompleted()) << "no waiting for a start that cannot come";
    EXPECT_TRUE(show.IsFaulted());
    std::string message;
    try {
        // Rethrows the stored failure, which is the way to its text.
        show.GetResult();
    } catch (const std::exception& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("Showing popup 'test_popup'"), std::string::npos) << message;
    EXPECT_NE(message.find("'" + go->Name() + "' is inactive"), std::string::npos) << message;
    EXPECT_EQ(Count("presenter disposed view3"), 1) << "the refused window is not left behind";

    // The refusal must not stick: once the object is active again, the next show waits for the
    // start and completes.
    go->SetActive(true);
    auto later = ShowRecorded<OtherPopupView>(WindowMode::Popup);
    Finish(later);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(events, (Strings{"open popup"}));
}

}  // namespace
}  // namespace windows_test
