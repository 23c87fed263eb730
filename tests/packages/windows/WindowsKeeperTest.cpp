/*
 * Pins down what the windows keeper finds after windows open, close and get covered. Each test
 * composes the system, shows windows through the service, steps frames until the operation
 * completes, and then compares the keeper's answers with the container's own list of popups. The
 * lookup goes by exact presenter type, and it can differ from what is on screen, as the stacked
 * case shows.
 */
#include "WindowsFixture.h"

#include <stdexcept>

namespace windows_test {
namespace {

using Windows::WindowMode;
using PopupPresenter = RecordingPresenter<PopupView>;
using PopupBase = Windows::Common::BasePresenter<RecordingModel, PopupView>;

// Returns a shared pointer, so a caller that keeps it can still question the presenter after its
// popup closes. An index past the open popups throws from at().
std::shared_ptr<Windows::Common::IPresenter> Popup(Windows::WindowsContainer& c, size_t i) {
    return c.OpenedPopups().at(i);
}

TEST_F(WindowsTest, KeeperFindsPresentersByTheirExactType) {
    Compose();
    auto& keeper = Keeper();
    EXPECT_FALSE(keeper.IsPresenterAvailable<PopupPresenter>());
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));

    EXPECT_TRUE(keeper.IsPresenterAvailable<PopupPresenter>());
    EXPECT_EQ(keeper.GetPresenter<PopupPresenter>().get(), Popup(Container(), 0).get());
    EXPECT_TRUE(keeper.IsWindowExistsInHierarchy<PopupView>());

    // Neither a base class nor an interface of the presenter is found.
    EXPECT_FALSE(keeper.IsPresenterAvailable<PopupBase>());
    EXPECT_FALSE(keeper.IsPresenterAvailable<Windows::Common::IPresenter>());
    // Starts out null and has to be null after the failed lookup too.
    std::shared_ptr<PopupBase> base;
    EXPECT_FALSE(keeper.TryGetPresenter(base));
    EXPECT_EQ(base, nullptr);
    try {
        keeper.GetPresenter<PopupBase>();
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[WindowKeeper] Presenter of type " + di::TypeName<PopupBase>() + " not found");
    }

    Finish(Service().HidePopupWindow(*Popup(Container(), 0)));
    EXPECT_FALSE(keeper.IsPresenterAvailable<PopupPresenter>());
    std::shared_ptr<PopupPresenter> found;
    EXPECT_FALSE(keeper.TryGetPresenter(found));
    EXPECT_THROW(keeper.GetPresenter<PopupPresenter>(), std::runtime_error);
}

TEST_F(WindowsTest, KeeperHandsOutTheFirstOpenPresenterOfATypeAndNeverADisposedOne) {
    Compose();
    auto& keeper = Keeper();
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    // Both are fetched before anything closes, because the indexes shift once the first popup
    // leaves the list.
    auto first = Popup(Container(), 0);
    auto second = Popup(Container(), 1);
    EXPECT_EQ(keeper.GetPresenter<PopupPresenter>().get(), first.get());

    Finish(Service().HidePopupWindow(*first));
    // Guards the next check: the first presenter is still alive through the local pointer, so
    // being skipped must come from its disposal.
    ASSERT_TRUE(first->IsDisposed());
    EXPECT_EQ(keeper.GetPresenter<PopupPresenter>().get(), second.get()) << "the closed first one is not handed out";

    // Clear raises no close event; the keeper still skips what it disposed.
    Container().Clear();
    EXPECT_FALSE(keeper.IsPresenterAvailable<PopupPresenter>());
}

TEST_F(WindowsTest, KeeperDropsACoveredStackedWindowAtTheNextClose) {
    Compose();
    auto& keeper = Keeper();
    using APresenter = RecordingPresenter<AView>;
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    Finish(ShowRecorded<BView>(WindowMode::Stacked));
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    // A is covered by B yet still counts: A, B and the popup make 3.
    EXPECT_EQ(keeper.GetActivePresenterCount(), 3);
    EXPECT_TRUE(keeper.IsPresenterAvailable<APresenter>());
    EXPECT_FALSE(keeper.IsWindowExistsInHierarchy<AView>()) << "covered, so inactive";

    // Closing the popup has nothing to do with A, yet this close is what makes the keeper drop A's
    // presenter, since A's window is inactive at that moment.
    Finish(Service().HidePopupWindow(*Popup(Container(), 0)));
    EXPECT_FALSE(keeper.IsPresenterAvailable<APresenter>());
    Finish(Service().HideStackedWindow());
    EXPECT_FALSE(keeper.IsPresenterAvailable<APresenter>()) << "uncovering raises no open event";
    EXPECT_TRUE(keeper.IsWindowExistsInHierarchy<AView>());
    // The count and the lookup disagree here: one presenter is counted while APresenter is still
    // not found.
    EXPECT_EQ(keeper.GetActivePresenterCount(), 1);
}

}  // namespace
}  // namespace windows_test
