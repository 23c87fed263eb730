/*
 * Drives PlaytimeController through simulated application runs with a clock moved by hand, and
 * checks the play time that reaches PlayerData.sav. A stretch starts when the controller is
 * initialised or focus is gained, and a save adds its length to the stored total through a hook on
 * the data container. The save uses that hook up, and the next Tick adds it again. The order of
 * clock moves, focus and pause events and frames in a test therefore decides what is counted.
 */
#include "packages/savesystem/DataIntegration.h"
#include "packages/userprofile/PlaytimeController.h"
#include "platform/engine/Application.h"
#include "tests/packages/userprofile/ProfileTestSupport.h"

namespace UserProfileTests {
namespace {

using userprofile::PlaytimeController;
using userprofile::PlaytimeMonoTracker;

constexpr std::int32_t P = 500;  // play time stored by earlier runs

/// An application run: profile, tracker, controller and the saving component, built
/// in the given order so that the saving component hears focus changes first or last.
struct AppRun {
    ProfileWorld& world;
    std::shared_ptr<PlaytimeMonoTracker> tracker;
    std::shared_ptr<PlaytimeController> controller;
    // Declared last, so it is destroyed first, while the controller and the container are still
    // there for the save it makes on the way out.
    std::unique_ptr<SaveSystem::DataIntegration> saving;

    AppRun(ProfileWorld& w, bool savingHearsFirst) : world(w) {
        // Replaces the world's container and profile, so the objects below must be built after it
        // to work on this run's pair.
        world.Start();
        if (savingHearsFirst) saving = std::make_unique<SaveSystem::DataIntegration>(world.container);
        tracker = std::make_shared<PlaytimeMonoTracker>();
        // Held by a shared_ptr because Initialize throws for a controller that has no shared
        // owner.
        controller = std::make_shared<PlaytimeController>(tracker, world.profile, world.container);
        controller->Initialize();
        if (!savingHearsFirst) saving = std::make_unique<SaveSystem::DataIntegration>(world.container);
    }
    void At(std::int32_t t) { world.now = t; }
    void Frame() { controller->Tick(); }
    void Focus(bool focused) { engine::Application::RaiseFocus(focused); }
    // What is on the disk once the saves started so far are written.
    std::int32_t StoredPlaytime() const {
        // Saves are written off this thread, so reading the file before they finish could give the
        // earlier total.
        world.container->WaitForSaves();
        auto json = SaveSystem::Json::parse(ReadText(world.File("PlayerData.sav")));
        return json.at("playtime").get<std::int32_t>();
    }
    std::int32_t StoredStretchStart() const {
        world.container->WaitForSaves();
        auto json = SaveSystem::Json::parse(ReadText(world.File("PlayerData.sav")));
        return json.at("currentSessionStartUtcTime").get<std::int32_t>();
    }
};

// Seeds the folder with a record that already holds P seconds and an old stretch.
void SeedEarlierRuns(ProfileWorld& world) {
    // No controller exists yet, so the save stores 500 as it stands. The old start of 7 lies
    // before the 100 at which the runs begin; counting from it would give 153 seconds at 160
    // instead of 60. A failed assertion here leaves just this helper, not the calling test.
    world.Start();
    world.profile->GetPlayerData().SetPlaytime(P);
    world.profile->GetPlayerData().SetSessionStartTime(7);
    ASSERT_TRUE(world.container->Save());
}

// The counted stretches are 100 to 160, 200 to 260 and 400 to 430, so the total goes from 500 to
// 560, 620 and 650. The gaps add nothing, even with a save at 300. Both listener orders must give
// the same numbers.
TEST(PlaytimeController, TimelineAcrossFocusChangesKeepsCountingAfterTheFirstSave) {
    for (bool savingHearsFirst : {true, false}) {
        SCOPED_TRACE(savingHearsFirst ? "saving hears focus first" : "controller hears focus first");
        ProfileWorld world;
        SeedEarlierRuns(world);
        world.now = 100;
        AppRun run(world, savingHearsFirst);
        EXPECT_EQ(world.profile->CurrentSessionStartUtcTime(), 100) << "the stored stretch start is overwritten";

        run.At(160);
        run.Focus(false);
        EXPECT_EQ(run.StoredPlaytime(), P + 60);
        EXPECT_EQ(run.StoredStretchStart(), 160);

        run.At(180);
        // The save at 160 used the hook up; this frame puts it back before the next stretch is
        // saved.
        run.Frame();
        run.At(200);
        run.Focus(true);
        run.At(250);
        // GetPlaytime includes the running stretch, here 200 to 250, before a save has added it to
        // the record.
        EXPECT_EQ(world.profile->GetPlaytime(), P + 60 + 50);

        run.At(260);
        run.Focus(false);
        EXPECT_EQ(run.StoredPlaytime(), P + 120) << "the second stretch is counted too";

        run.At(300);
        engine::Application::RaisePause(true);  // a save while out of focus
        EXPECT_EQ(run.StoredPlaytime(), P + 120) << "time out of focus never counts";

        run.At(400);
        run.Focus(true);
        run.Frame();
        run.At(430);
        engine::Application::RaiseQuit();
        EXPECT_EQ(run.StoredPlaytime(), P + 150) << "the last stretch is saved at quit";
        // Destroying the component after the quit save adds nothing more, as the clock still reads
        // 430.
        run.saving.reset();
        EXPECT_EQ(run.StoredPlaytime(), P + 150);
    }
}

TEST(PlaytimeController, RunWithoutFocusLossSavesItsStretchAtTheEnd) {
    ProfileWorld world;
    SeedEarlierRuns(world);
    world.now = 100;
    {
        AppRun run(world, true);
        run.At(190);
        run.saving.reset();  // the saving component is destroyed with the application
    }
    // A fresh container and profile read the folder again, so the 590 comes from the disk and not
    // from the old objects.
    world.Start();
    EXPECT_EQ(world.profile->GetPlayerData().Playtime(), P + 90);
}

// The first save adds 130 - 100 = 30 and moves the start to 130, so the second adds 20 and not 50.
// The third has no frame before it, so it finds no hook to run.
TEST(PlaytimeController, SavesWhileFocusedCountEachStretchOnce) {
    ProfileWorld world;
    SeedEarlierRuns(world);
    world.now = 100;
    AppRun run(world, true);
    run.At(130);
    engine::Application::RaisePause(true);  // paused while still focused
    EXPECT_EQ(run.StoredPlaytime(), P + 30);
    run.Frame();
    run.At(150);
    engine::Application::RaisePause(true);
    EXPECT_EQ(run.StoredPlaytime(), P + 50);
    engine::Application::RaisePause(true);  // same frame, same second: nothing twice
    EXPECT_EQ(run.StoredPlaytime(), P + 50);
    EXPECT_EQ(world.container->HookCount(), 0u);
    run.Frame();
    EXPECT_EQ(world.container->HookCount(), 1u) << "one hook, added again on the next frame";
}

// A focus gain while already focused drops the running stretch: the 20 seconds up to 120 and the
// 10 up to 130 are not credited, and Playtime() stays at 500.
TEST(PlaytimeController, FocusGainsRestartTheStretchWithoutAddingTime) {
    ProfileWorld world;
    SeedEarlierRuns(world);
    world.now = 100;
    AppRun run(world, true);
    run.At(120);
    run.Focus(true);
    EXPECT_EQ(world.profile->CurrentSessionStartUtcTime(), 120);
    run.At(130);
    run.Focus(true);
    EXPECT_EQ(world.profile->CurrentSessionStartUtcTime(), 130);
    EXPECT_EQ(world.profile->GetPlayerData().Playtime(), P);
    LogCapture log("UserProfile,SaveSystem");
    run.Frame();
    EXPECT_TRUE(log.Errors().empty()) << "the hook is never added twice";
}

// The constructor accepts a stack object and rejects a null tracker; the need for a shared_ptr
// owner shows up in Initialize.
TEST(PlaytimeController, NeedsSharedOwnership) {
    ProfileWorld world;
    world.Start();
    auto tracker = std::make_shared<PlaytimeMonoTracker>();
    PlaytimeController local(tracker, world.profile, world.container);
    EXPECT_THROW(local.Initialize(), std::logic_error);
    EXPECT_THROW(PlaytimeController(nullptr, world.profile, world.container), std::invalid_argument);
}

}  // namespace
}  // namespace UserProfileTests

#include "platform/di/Container.h"

namespace UserProfileTests {
namespace {

// Here Start and Tick of the DI container have to reach Initialize and Tick of the controller.
// Binding the world's own instances lets the assertions look at the objects the controller uses.
// The profile is new, so the save at 130 brings the total from 0 to 30.
TEST(PlaytimeController, ComposedByTheContainerGetsItsLifecycleCalls) {
    ProfileWorld world;
    world.Start();
    world.now = 100;
    di::Container app;
    app.Bind<SaveSystem::DataContainer>().FromInstance(world.container);
    app.Bind<userprofile::UserProfile>().FromInstance(world.profile);
    app.Bind<PlaytimeMonoTracker>().NonLazy();
    app.BindInterfacesAndSelfTo<PlaytimeController>();
    app.Start();
    EXPECT_EQ(world.container->HookCount(), 1u) << "initialised: the hook is in";
    world.now = 130;
    ASSERT_TRUE(world.container->Save());
    EXPECT_EQ(world.profile->GetPlayerData().Playtime(), 30);
    app.Tick();
    EXPECT_EQ(world.container->HookCount(), 1u) << "ticked: the hook is back";
    app.Dispose();
}

}  // namespace
}  // namespace UserProfileTests
