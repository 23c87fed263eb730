/*
 * Checks how the window system is put together and taken apart. The first test builds it through
 * the installer in a real container, shows a popup and disposes of everything; the second destroys
 * the windows container while one popup is fading in and another is waiting. In both, the
 * operations returned by Show must come to an end and no window may be left behind.
 */
#include "WindowsFixture.h"

#include "packages/windows/Common/PresentersFactory.h"
#include "packages/windows/Transitions/WindowsTransitionController.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/GameObject.h"

namespace windows_test {
namespace {

using Windows::WindowMode;

// The installer as the game uses it, with the game's path table.
TEST_F(WindowsTest, TheGamesInstallerOpensTheBackToLobbyPopupByItsBaseWindow) {
    // Registered before the container starts, so that Show can find the popup's prefab by this
    // path.
    engine::Resources::RegisterPrefab("popups/back_lobby_popup", [](engine::GameObject& root) {
        Windows::WindowTemplates::Dress<Windows::Common::BaseWindow>(root);
    });
    Windows::WindowTemplates::RegisterContainer(defaults);
    {
        di::Container c;
        c.Install<Windows::WindowsServiceInstaller>(
            engine::Resources::FindPrefab(Windows::WindowTemplates::ContainerPath));
        c.Start();
        ASSERT_EQ(c.ResolveAll<di::IInitializable>().size(), 1u) << "the keeper";
        auto service = c.Resolve<Windows::IWindowService>();
        auto keeper = c.Resolve<Windows::Keeper::WindowsKeeper>();
        Step();

        auto show = service->Show<Windows::Common::BaseWindow>(WindowMode::Popup);
        Finish(show);
        EXPECT_TRUE(show.IsCompletedSuccessfully());
        EXPECT_EQ(service->OpenedPopupsCount(), 1);
        using Plain = Windows::Common::BasePresenter<Windows::Common::BaseWindowModel, Windows::Common::BaseWindow>;
        EXPECT_TRUE(keeper->IsPresenterAvailable<Plain>()) << "the keeper hears the service";

        // The game's setup offers no prefab for this window, and that has to come back as a
        // faulted operation, not as an exception out of Show.
        auto missing = service->Show<AView>(WindowMode::Popup);
        Finish(missing);
        EXPECT_TRUE(missing.IsFaulted());
        c.Dispose();  // clears the windows and lets the container's object go
    }
    // Destroyed objects are freed at the end of the frame, so one more frame must pass before
    // searching for leftovers.
    Step();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<Windows::WindowsContainer>(true).empty());
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<Windows::Common::BaseWindow>(true).empty());
}

TEST_F(WindowsTest, DestroyingTheContainerMidTransitionEndsTheOperationSafely) {
    defaults = Pair(Setting(Windows::Transitions::TransitionType::Fade, 0.5f),
                    Setting(Windows::Transitions::TransitionType::Fade, 0.5f));
    Compose();
    auto showing = ShowRecorded<PopupView>(WindowMode::Popup);
    auto queued = ShowRecorded<OtherPopupView>(WindowMode::Popup);
    // Far too few frames to finish a half-second fade, so the first popup is in mid-transition and
    // the second still waits for its turn.
    Step(5);
    engine::Object::Destroy(Container().GetGameObject());
    Step(3);
    ASSERT_TRUE(showing.IsCompleted());
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_TRUE(showing.IsCanceled());
    EXPECT_TRUE(queued.IsCanceled());
    // Both presenters already exist, the waiting one included, so both must be disposed, each
    // exactly once.
    EXPECT_EQ(Count("presenter disposed view3"), 1);
    EXPECT_EQ(Count("presenter disposed view4"), 1);
    EXPECT_EQ(Count("model"), Count("model disposed"));
    // Neither popup finished opening, so nothing may be announced.
    EXPECT_TRUE(events.empty());

    auto late = Service().HideStackedWindow();
    EXPECT_TRUE(late.IsFaulted()) << "a destroyed container is reported, not touched";
    EXPECT_EQ(Service().OpenedPopupsCount(), 0);
}

}  // namespace
}  // namespace windows_test
