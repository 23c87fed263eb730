/*
 * Tests the world clock: where it anchors at start, how frames move it and how network answers
 * correct it. Play moves the fake device and feeds Update, and a request goes out after 30 s of
 * play; with no answer queued it fails as if offline. A queued answer holds the time at the moment
 * it lands, so tests add the seconds that will have been played by then. Results are read from
 * UtcUnixTime and from the stored anchor, its boot time and the seconds elapsed since.
 */
#include "ClockFixture.h"

#include "packages/timecontrol/TimeData.h"
#include "platform/core/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameClockSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace timecontrol_test {
namespace {

using namespace Ostrel::Time::Control;

constexpr int64_t Day = 86400;

TEST_F(ClockFixture, FirstLaunchOfflineAnchorsOnTheDeviceAndCountsPlay) {
    const int64_t start = device->DeviceUnixTime();
    StartClock();
    ASSERT_TRUE(TimeKeeper::IsInitialized());
    // Nothing was stored, so the device date becomes the anchor, together with the fake device's
    // boot time of 5000 s.
    EXPECT_EQ(TimeKeeper::Storage()->LastSyncTime(), start);
    EXPECT_EQ(TimeKeeper::Storage()->DeviceUpTime(), 5000);
    EXPECT_TRUE(TimeKeeper::Storage()->IsSynced());
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), start);

    // No request at start; the first one after 30 s fails quietly and changes nothing.
    Play(29.75);
    EXPECT_EQ(requests, 0);
    // 29.75 s have been played, but the clock counts whole seconds only.
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), start + 29);
    Play(0.25);
    EXPECT_EQ(requests, 1);
    Play(30);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), start + 60);
    // The clock is 60 s on, yet the anchor has not moved: played seconds are kept apart from it,
    // and failed requests do not touch it.
    EXPECT_EQ(TimeKeeper::Storage()->LastSyncTime(), start);
}

TEST_F(ClockFixture, CounterKeepsPaceWithRealTimeWhateverTheFrameLength) {
    struct Case {
        double frame;
        int64_t minimum;
        int64_t maximum;
    };
    // 0.375 s frames do not divide a second: dropping the remainder each second would give 53.
    const Case cases[] = {{0.375, 60, 60}, {0.25, 60, 60}, {1.0 / 60.0, 59, 60}, {2.5, 60, 60}};
    for (const auto& c : cases) {
        TimeKeeper::Shutdown();
        // Without this, the next case would start from the anchor stored by the previous one.
        prefs->DeleteAll();
        StartClock();
        const int64_t start = TimeKeeper::UtcUnixTime();
        int ticked = 0;
        // A tick carries a number of seconds, so they are summed rather than counting the calls: a
        // long frame may report several at once.
        auto sub = TimeKeeper::Tick().Subscribe([&](std::chrono::seconds s) { ticked += static_cast<int>(s.count()); });
        Play(60, c.frame);
        EXPECT_GE(TimeKeeper::UtcUnixTime() - start, c.minimum) << "frame " << c.frame;
        EXPECT_LE(TimeKeeper::UtcUnixTime() - start, c.maximum) << "frame " << c.frame;
        EXPECT_EQ(ticked, TimeKeeper::UtcUnixTime() - start) << "frame " << c.frame;
    }
}

TEST_F(ClockFixture, DeviceDateMovedForwardInBackgroundCountsOnlyRealBootTime) {
    StartClock();
    Play(10);
    const int64_t before = TimeKeeper::UtcUnixTime();
    engine::Application::RaiseFocus(false);
    // 100 s pass in the background (no frames) and the player sets the date a week ahead.
    device->Pass(100);
    // The boot clock moved 100 s while the date moved 100 s plus a week, so the result shows which
    // of the two is used.
    device->date += 7 * Day;
    engine::Application::RaiseFocus(true);
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), before + 100);
    // Regaining focus sets a new anchor, so the 100 s are in the anchor and not in the elapsed
    // count.
    EXPECT_EQ(TimeKeeper::Storage()->Elapsed(), 0);

    // The frame that resumes carries the whole time away; it must not be counted again.
    TimeKeeper::Update(100, 100);
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), before + 100);
    Play(2);
    // Normal counting resumes after the long frame: 10 s before, 100 s away and 2 s now.
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), before + 102);
}

TEST_F(ClockFixture, StartAnchorsFromTheStoredAnchorOrTheDeviceAfterReboot) {
    struct Case {
        const char* name;
        double bootAtStart;
        int64_t expected;
    };
    // The stored anchor belongs to boot second 2000. At boot time 2600.5 the whole seconds give
    // 2600 - 2000 = 600 to add. At 30 the boot clock is below 2000, which can only mean a restart,
    // so the stored anchor says nothing about the time since and the device date is used.
    const int64_t stored = 1700000000;
    const int64_t deviceDate = 1800000000;  // a moved device date
    const Case cases[] = {
        {"no reboot: stored anchor + boot time since", 2600.5, stored + 600},
        {"same boot second", 2000.0, stored},
        {"reboot: device date", 30.0, deviceDate},
    };
    for (const auto& c : cases) {
        TimeKeeper::Shutdown();
        // Written after the shutdown and before the start, since StartClock reads the anchor from
        // the store.
        prefs->SetString(TimeData::LastSyncTimeKey, std::to_string(stored));
        prefs->SetInt(TimeData::DeviceUpTimeKey, 2000);
        device->boot = c.bootAtStart;
        device->date = static_cast<double>(deviceDate);
        StartClock();
        EXPECT_EQ(TimeKeeper::UtcUnixTime(), c.expected) << c.name;
        // Each start records the current boot time, so the next start measures from here and not
        // from 2000.
        EXPECT_EQ(TimeKeeper::Storage()->DeviceUpTime(), static_cast<int>(c.bootAtStart)) << c.name;
    }
}

TEST_F(ClockFixture, RebootWhileOfflineRunsOnTheDeviceClockUntilASync) {
    StartClock();
    Play(40);
    TimeKeeper::Shutdown();

    // 12 s is below the boot time stored by the first run, which marks this as a reboot.
    device->Reboot(12);
    device->date += 3 * 3600;  // the device date is wrong after the reboot
    StartClock();
    const int64_t deviceNow = device->DeviceUnixTime();
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), deviceNow);
    Play(5);
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), deviceNow + 5);

    // The true time when the answer lands: the device's three-hour error taken off, plus the 30 s
    // played since the restart (5 above and 25 below).
    const int64_t world = deviceNow - 3 * 3600 + 30;
    AnswerNext(Good(world));
    Play(25);
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), world);
    // The answer becomes the new anchor, so the played seconds start again from zero.
    EXPECT_EQ(TimeKeeper::Storage()->Elapsed(), 0);
}

TEST_F(ClockFixture, SuccessfulSyncSetsTheClockAndResetsElapsed) {
    StartClock();
    const int64_t world = TimeKeeper::UtcUnixTime() + 3600;
    AnswerNext(Good(world));
    Play(29.75);
    // One frame before the request, 29 whole seconds have built up on the old anchor.
    EXPECT_EQ(TimeKeeper::Storage()->Elapsed(), 29);
    Play(0.25);
    EXPECT_EQ(TimeKeeper::Storage()->Elapsed(), 0);
    // The answer is taken as it stands: the 30 s already played are not added on top.
    EXPECT_EQ(TimeKeeper::Storage()->LastSyncTime(), world);
    EXPECT_EQ(TimeKeeper::Storage()->DeviceUpTime(), device->TimeSinceLastBoot());
    Play(3);
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), world + 3);
}

TEST_F(ClockFixture, FailedRequestsKeepTheAnchor) {
    StartClock();
    const int64_t anchor = TimeKeeper::Storage()->LastSyncTime();
    AnswerNext(Failed("HTTP status 500"));
    // The low number would be obvious in the clock if it were used.
    AnswerNext(Result(1234, false, "timeout"));  // a value on a failure is not trusted
    Play(60);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(TimeKeeper::Storage()->LastSyncTime(), anchor);
    // Both failures cost nothing: the full 60 s have been counted from the old anchor.
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), anchor + 60);
}

TEST_F(ClockFixture, RequestInFlightDoesNotHoldTheClockAndLandsOnALaterFrame) {
    StartClock();
    // Left incomplete on purpose, so the request stays in flight until the test completes it.
    auto slow = std::make_shared<Pending>();
    answers.push_back(slow);
    Play(30);
    EXPECT_TRUE(TimeKeeper::IsSyncing());
    Play(10);  // no new request while one is in flight
    EXPECT_EQ(requests, 1);
    const int64_t start = TimeKeeper::Storage()->LastSyncTime();
    // All 40 s are counted, including the 10 s spent waiting.
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), start + 40);

    // Completing the request does not move the clock by itself; the next Update picks the answer
    // up, hence the single frame after it.
    slow->Complete(Good(start + 100));
    Play(0.25);
    EXPECT_FALSE(TimeKeeper::IsSyncing());
    // Exactly the answer, since the quarter second played does not make a whole one.
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), start + 100);
    // The interval restarts when the answer lands.
    Play(29.75);
    // 29.75 s after the answer landed there is still no new request, although far more than 30 s
    // have passed since the last one was sent.
    EXPECT_EQ(requests, 1);
    Play(0.25);
    EXPECT_EQ(requests, 2);
}

// Headless, the clock is the frame count: the answer lands in the frame that asked, however
// long the worker takes, so that a run does not depend on the network's speed.
TEST_F(ClockFixture, WhereTimeIsTheFrameCountTheAnswerLandsInTheFrameThatAsked) {
    // The clock source is global to the process, so it has to be put back for later tests.
    core::Clock::SetSource(std::make_shared<engine::FrameClockSource>());
    struct MachineClocksAfter {
        // Done in a destructor, so it also happens if the test is left early by an exception.
        ~MachineClocksAfter() { core::Clock::SetSource(nullptr); }
    } restore;
    StartClock();
    auto slow = std::make_shared<Pending>();
    answers.push_back(slow);
    const int64_t start = TimeKeeper::Storage()->LastSyncTime();
    // The worker answers after 50 ms of real time, while Play runs its frames without pausing. The
    // clock can only show the answer at the end if the frame that asked waits for it. The pointer
    // is captured by value, so the worker keeps the request alive.
    std::thread worker([slow, start] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        slow->Complete(Good(start + 100));
    });
    // The request goes out in the last of these frames, so there is no later frame for the answer
    // to land on.
    Play(30);
    // A std::thread destroyed while still joinable ends the program.
    worker.join();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(TimeKeeper::IsSyncing());
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), start + 100);
}

TEST_F(ClockFixture, ShutdownCancelsTheRequestInFlight) {
    StartClock();
    auto slow = std::make_shared<Pending>();
    answers.push_back(slow);
    Play(30);
    TimeKeeper::Shutdown();
    // The test holds its own reference, so the request can still be examined after the clock has
    // let go of it.
    EXPECT_TRUE(slow->IsCancelled());
    EXPECT_FALSE(TimeKeeper::IsInitialized());
}

TEST_F(ClockFixture, AnswerFarBehindIsHeldUntilASecondAnswerConfirmsIt) {
    StartClock();
    const int64_t anchor = TimeKeeper::Storage()->LastSyncTime();

    // An hour back is an ordinary correction.
    AnswerNext(Good(anchor + 30 - 3600));
    Play(30);
    // Accepted at once, so this value is the base for the steps below. ASSERT stops here
    // otherwise, as the later numbers would mean nothing.
    ASSERT_EQ(TimeKeeper::UtcUnixTime(), anchor + 30 - 3600);
    const int64_t clock = TimeKeeper::UtcUnixTime();

    // Two days back: suspect, anchor kept.
    AnswerNext(Good(clock + 30 - 2 * Day));
    Play(30);
    // The clock simply runs on from the old anchor: 30 s further, not two days back.
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), clock + 30);
    // A second answer that disagrees with the first is not a confirmation either.
    AnswerNext(Good(clock + 60 - 5 * Day));
    Play(30);
    // The first suspect answer pointed two days back and this one five, so they are three days
    // apart and neither is used. The later one is now what the next answer is compared with.
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), clock + 60);
    // One that agrees with the last (30 s of boot time later) is taken.
    AnswerNext(Good(clock + 90 - 5 * Day));
    Play(30);
    // This answer is exactly 30 s after the previous one, matching the time played between them,
    // so the clock goes back five days.
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), clock + 90 - 5 * Day);
    EXPECT_EQ(TimeKeeper::Storage()->Elapsed(), 0);
}

TEST_F(ClockFixture, UnreadableStoredValuesFallBackToTheDeviceClock) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*write)(engine::Prefs&);
    };
    const Case cases[] = {
        {"empty anchor", [](engine::Prefs& p) { p.SetString(TimeData::LastSyncTimeKey, ""); }},
        {"text anchor", [](engine::Prefs& p) { p.SetString(TimeData::LastSyncTimeKey, "yesterday"); }},
        {"anchor with junk", [](engine::Prefs& p) { p.SetString(TimeData::LastSyncTimeKey, "1700000000x"); }},
        {"anchor too large", [](engine::Prefs& p) { p.SetString(TimeData::LastSyncTimeKey, "99999999999999999999"); }},
        {"negative anchor", [](engine::Prefs& p) { p.SetString(TimeData::LastSyncTimeKey, "-5"); }},
        {"anchor of another type", [](engine::Prefs& p) { p.SetInt(TimeData::LastSyncTimeKey, 1700000000); }},
        {"boot time of another type",
         [](engine::Prefs& p) {
             // The anchor is valid here, but without a usable boot time there is no telling how
             // long ago it was set, so it is dropped as well.
             p.SetString(TimeData::LastSyncTimeKey, "1700000000");
             p.SetString(TimeData::DeviceUpTimeKey, "100");
         }},
        {"boot time missing", [](engine::Prefs& p) { p.SetString(TimeData::LastSyncTimeKey, "1700000000"); }},
        {"negative boot time",
         [](engine::Prefs& p) {
             p.SetString(TimeData::LastSyncTimeKey, "1700000000");
             p.SetInt(TimeData::DeviceUpTimeKey, -40);
         }},
    };
    for (const auto& c : cases) {
        TimeKeeper::Shutdown();
        // Clears both keys, so a case that writes just one of them really has the other missing.
        prefs->DeleteAll();
        c.write(*prefs);
        StartClock();
        EXPECT_EQ(TimeKeeper::UtcUnixTime(), device->DeviceUnixTime()) << c.name;
        EXPECT_EQ(TimeKeeper::Storage()->LastSyncTime(), device->DeviceUnixTime()) << c.name;
        // The start also replaces the unreadable values with good ones. The default of -1 would
        // reveal a key that is still missing or of another type.
        EXPECT_EQ(prefs->GetInt(TimeData::DeviceUpTimeKey, -1), device->TimeSinceLastBoot()) << c.name;
    }
}

TEST_F(ClockFixture, StoredAnchorReadsWithBlanksAndNegativeWritesStoreZero) {
    // Works on the store directly, without starting the clock, so nothing else writes these keys
    // meanwhile.
    TimeData data(*prefs);
    prefs->SetString(TimeData::LastSyncTimeKey, " 1700000000 ");
    EXPECT_EQ(data.LastSyncTime(), 1700000000);
    data.SetLastSyncTime(-3);
    EXPECT_EQ(prefs->GetString(TimeData::LastSyncTimeKey), "0");
    // An anchor of zero counts as never synced.
    EXPECT_FALSE(data.IsSynced());
    data.SetDeviceUpTime(-3);
    EXPECT_EQ(prefs->GetInt(TimeData::DeviceUpTimeKey, -1), 0);
    data.SetDeviceUpTime(50);
    // Reboot means a boot time strictly below the stored one: 49 is less than 50, while an equal
    // value is the same boot.
    EXPECT_TRUE(data.IsAfterReboot(49));
    EXPECT_FALSE(data.IsAfterReboot(50));
}

TEST_F(ClockFixture, BeforeStartTheClockIsTheDeviceDateAndStartNeedsAStore) {
    using namespace std::chrono;
    const int64_t system = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(TimeKeeper::UtcUnixTime()), static_cast<double>(system), 2.0);
    TimeKeeper::Update(5, 5);  // ignored, no crash

    engine::Prefs* previous = engine::Prefs::Current();
    // The options carry no store, so the current one must be cleared too for Initialize to find
    // none.
    engine::Prefs::SetCurrent(nullptr);
    TimeKeeper::Options options;
    options.platform = device;
    EXPECT_THROW(TimeKeeper::Initialize(options), std::runtime_error);
    EXPECT_FALSE(TimeKeeper::IsInitialized());
    // Put back because the current store is shared by the whole process.
    engine::Prefs::SetCurrent(previous);
}

TEST_F(ClockFixture, BadFrameDeltasAreIgnored) {
    StartClock();
    const int64_t start = TimeKeeper::UtcUnixTime();
    // Added to a running sum, NaN or infinity would spoil it for good, and infinity would also
    // pass the request interval at once. The unchanged clock and the zero requests below rule out
    // both.
    const std::vector<double> bad = {-5.0, std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity()};
    for (double d : bad) TimeKeeper::Update(d, d);
    EXPECT_EQ(TimeKeeper::UtcUnixTime(), start);
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace timecontrol_test
