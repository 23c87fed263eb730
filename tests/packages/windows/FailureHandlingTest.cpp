/*
 * Makes closing fail in two ways, once in the hide transition and once in a presenter's Dispose.
 * In both cases the failure must be reported, while the remaining cleanup still runs and the
 * counts of open windows return to 0.
 */
#include "WindowsFixture.h"

#include "tests/support/LogCapture.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>

namespace windows_test {
namespace {

using Windows::WindowMode;
using Windows::Transitions::TransitionType;

// Throws instead of calling the base Dispose, so the journal gets no disposal entry for this
// popup. The inherited constructors let Show build it like any other presenter.
class FailingDisposePresenter : public RecordingPresenter<OtherPopupView> {
public:
    using RecordingPresenter::RecordingPresenter;
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

TEST_F(WindowsTest, AStackedWindowWhoseHideFailsIsStillDisposedAndTheFailureReported) {
    // The first setting is for showing and the second for hiding, so the window opens normally and
    // fails only on the way out.
    defaults = Pair(Setting(TransitionType::None), Setting(TransitionType::Block));
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    // Drops the event from opening, so that the empty list below proves that the failed hide
    // announced nothing.
    events.clear();

    testing::internal::CaptureStdout();
    auto hide = Service().HideStackedWindow();
    Finish(hide);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(hide.IsFaulted());
    EXPECT_EQ(out, "The Block transition is not implemented\n");
    EXPECT_EQ(Service().OpenedWindowsCount(), 0);
    EXPECT_EQ(Count("presenter disposed view1"), 1) << "popped, so disposed: nothing is left half closed";
    EXPECT_EQ(Count("model disposed"), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowsTest, ClearGoesOnPastAWindowThatFailsToDispose) {
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    // Opened between two ordinary windows, so that Clear still has work left after the exception.
    Finish(Service().Show<OtherPopupView, RecordingModel, FailingDisposePresenter>(WindowMode::Popup));
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));

    std::vector<std::string> lines;
    {
        Tests::LogCapture log("windows");
        // Must not throw: the failure goes to the log, once, and the loop carries on.
        Container().Clear();
        lines = log.Texts();
    }

    EXPECT_EQ(lines, (std::vector<std::string>{"dispose failed"}));
    EXPECT_EQ(Count("presenter disposed view1"), 1);
    EXPECT_EQ(Count("presenter disposed view3"), 1) << "the popup after the failing one is still disposed";
    EXPECT_EQ(Service().OpenedWindowsCount(), 0);
    EXPECT_EQ(Service().OpenedPopupsCount(), 0);
}

}  // namespace
}  // namespace windows_test
