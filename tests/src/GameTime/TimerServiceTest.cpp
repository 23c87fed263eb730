/*
 * Drives the timer service over a fake clock and real save files, checking the countdown, the end
 * announcement, pausing, handlers that change timers in the middle of a pass, and damaged stamps.
 * The fixture keeps one service with its save container and collects the announced ids. Moving the
 * clock alone changes no timer: the elapsed time is counted off when Tick runs. State reaches a
 * reopened service through the files, so a test saves first, then calls Restart and then Open. The
 * last test checks the static clamp and needs no clock.
 */
#include "GameTime/Services/TimeService.h"
#include "GameTime/Services/TimerService.h"
#include "tests/src/GameTime/TrustedClockFixture.h"

#include <cfloat>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace GameTimeTests {
namespace {

using GameTime::Data::TimersSaveData;
using GameTime::Services::TimerService;
using GameTime::Services::TimeService;

// A file that can't be opened gives an empty string and no error, so a missing save shows up as a
// failed search in the caller.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TimerServiceTest : public TrustedClockFixture {
protected:
    // The base starts the trusted clock, which the service built by Open reads, so it has to run
    // first.
    void SetUp() override {
        TrustedClockFixture::SetUp();
        Open();
    }

    /// A fresh game start: new save container and service over the stored files.
    void Open() {
        saves = OpenSaves();
        timers = std::make_shared<TimerService>(*saves, std::make_shared<TimeService>());
        announced.clear();
        over = timers->OnTimerOver.Subscribe([this](const std::string& id) { announced.push_back(id); });
    }

    // Ticks once after each clock step, so with the default frame one second is four passes.
    void PlayFrames(double seconds) {
        Play(seconds, [this] { timers->Tick(); });
    }

    std::shared_ptr<SaveSystem::DataContainer> saves;
    std::shared_ptr<TimerService> timers;
    std::vector<std::string> announced;
    // Declared last and so destroyed first, while the service and the list its handler writes to
    // still exist.
    core::Subscription over;
};

TEST_F(TimerServiceTest, CountsDownAgainstTheTrustedClockAndAcrossARestart) {
    const double start = static_cast<double>(TrustedNow());
    timers->Run("a", 10);
    PlayFrames(4);

    auto a = timers->GetInfo("a");
    ASSERT_NE(a, nullptr);
    // Sixteen passes of 0.25 s take 4 s off the 10. StartDate stays at the start while
    // LastUpdateDate moves with each pass, and the next pass measures its elapsed time from that
    // second stamp.
    EXPECT_NEAR(a->LeftTime, 6.0, 1e-6);
    EXPECT_EQ(a->FullTime, 10.0);
    EXPECT_EQ(a->StartDate, start);
    EXPECT_EQ(a->LastUpdateDate, start + 4);
    EXPECT_TRUE(timers->IsRunning("a"));
    EXPECT_TRUE(announced.empty());

    // Quit (the save runs on quit), stay away 20 s, start again.
    ASSERT_TRUE(saves->Save());
    Restart(20);
    Open();
    ASSERT_TRUE(timers->IsRunning("a")) << "the timer is read back from the save";
    // Loading counts nothing off: the 20 s away are still hidden in the old LastUpdateDate, so the
    // timer reads 6 s and counts as running until the first tick.
    EXPECT_NEAR(timers->GetInfo("a")->LeftTime, 6.0, 1e-6);

    timers->Tick();
    // That one pass takes 20 s off the remaining 6 and stops at 0 instead of going to -14.
    EXPECT_EQ(timers->GetInfo("a")->LeftTime, 0.0);
    EXPECT_EQ(announced, std::vector<std::string>{"a"});
    EXPECT_FALSE(timers->IsRunning("a"));

    PlayFrames(3);
    EXPECT_EQ(announced, std::vector<std::string>{"a"}) << "an over timer is announced once";
}

TEST_F(TimerServiceTest, AskingAboutAnUnknownTimerLeavesAnEmptyOneInTheSave) {
    // Looks up with FindTimer, which creates nothing, so the check can't make the record it is
    // looking for.
    const auto saved = [this](const std::string& id) { return saves->Get<TimersSaveData>()->FindTimer(id); };

    EXPECT_FALSE(timers->IsRunning("asked"));
    auto asked = saved("asked");
    ASSERT_NE(asked, nullptr) << "IsRunning gets or creates the timer";
    EXPECT_EQ(asked->StartDate, 0.0);
    EXPECT_EQ(asked->LastUpdateDate, 0.0);
    EXPECT_EQ(asked->FullTime, 0.0);
    EXPECT_EQ(asked->LeftTime, 0.0);
    EXPECT_FALSE(asked->Paused);

    // GetInfo hands out the saved record itself: what a feature writes into it is kept.
    auto info = timers->GetInfo("info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, saved("info"));
    EXPECT_EQ(info, timers->GetInfo("info")) << "the same record at every call";
    info->Paused = true;
    EXPECT_EQ(timers->GetInfo("asked"), asked);

    timers->Tick();
    EXPECT_TRUE(announced.empty()) << "an empty timer is over already and never announced";
    EXPECT_EQ(timers->GetRunning().size(), 2u);

    ASSERT_TRUE(saves->Save());
    const auto file = ReadFile(SaveFolder() / "TimersSaveData.sav");
    EXPECT_NE(file.find("\"asked\""), std::string::npos) << file;
    Restart(0);
    Open();
    EXPECT_TRUE(timers->GetInfo("info")->Paused);
    EXPECT_FALSE(timers->IsRunning("asked"));
    // Both records came back from the file, and asking for them again found them instead of adding
    // new ones, so the count is still 2.
    EXPECT_EQ(timers->GetRunning().size(), 2u);
}

TEST_F(TimerServiceTest, StopEndsWithoutAnnouncingAndRemoveForgets) {
    timers->Run("a", 10);
    timers->Run("b", 10);
    PlayFrames(1);
    timers->Stop("a");
    timers->Remove("b");
    // Twelve more seconds outlast both 10 s timers, so an end that was still pending would have
    // been announced by now.
    PlayFrames(12);

    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(timers->IsRunning("a"));
    EXPECT_EQ(timers->GetRunning().size(), 1u) << "b is gone";
    EXPECT_EQ(saves->Get<TimersSaveData>()->FindTimer("b"), nullptr);
    // Stop sets the time left to 0 and keeps the record, while Remove above deleted it.
    EXPECT_EQ(timers->GetInfo("a")->LeftTime, 0.0);
}

// Pausing freezes LeftTime and LastUpdateDate together. After 2 s the timer has 8 s left; the 3
// paused seconds leave it at 8, and the first pass after the pause measures from the old stamp and
// takes them off, which gives 5.
TEST_F(TimerServiceTest, APausedTimerHoldsItsStampSoThePausedSpanCountsAtTheNextPass) {
    timers->Run("a", 10);
    PlayFrames(2);
    timers->Pause("a", true);
    PlayFrames(3);
    EXPECT_NEAR(timers->GetInfo("a")->LeftTime, 8.0, 1e-6) << "not counted while paused";

    timers->Pause("a", false);
    timers->Tick();
    EXPECT_NEAR(timers->GetInfo("a")->LeftTime, 5.0, 1e-6) << "the paused span is counted off at once";

    // Run keeps the flag: a paused timer restarted stays paused.
    timers->Pause("a", true);
    timers->Run("a", 4);
    // Five seconds outlast the 4 s timer, so the empty list below shows that the flag really held
    // it.
    PlayFrames(5);
    EXPECT_TRUE(timers->GetInfo("a")->Paused);
    EXPECT_TRUE(announced.empty());
}

// All three timers last 1 s and end in the same pass, so the handler for "a" acts while "b" and
// "c" still wait for their turn. The pass goes in list order, skips a timer removed in the
// meantime and announces each end once, even when a handler starts a nested pass.
TEST_F(TimerServiceTest, HandlersMayAddAndRemoveTimersDuringAPass) {
    struct Case {
        const char* name;
        // What the handler does when "a" is over.
        std::function<void(TimerService&)> onA;
        std::vector<std::string> announced;
        std::vector<std::string> left;  // ids in the save afterwards
    };
    const std::vector<Case> cases = {
        {"removes itself", [](TimerService& t) { t.Remove("a"); }, {"a", "b", "c"}, {"b", "c"}},
        {"removes a later over timer", [](TimerService& t) { t.Remove("b"); }, {"a", "c"}, {"a", "c"}},
        {"removes every timer",
         [](TimerService& t) {
             for (const char* id : {"a", "b", "c"}) t.Remove(id);
         },
         {"a"},
         {}},
        {"adds a timer", [](TimerService& t) { t.Run("d", 5); }, {"a", "b", "c"}, {"a", "b", "c", "d"}},
        {"restarts itself", [](TimerService& t) { t.Run("a", 5); }, {"a", "b", "c"}, {"a", "b", "c"}},
        {"ticks the service again", [](TimerService& t) { t.Tick(); }, {"a", "b", "c"}, {"a", "b", "c"}},
        {"removes and re-adds a later one",
         [](TimerService& t) {
             // The new "b" is another record, placed at the end with 5 s left. The running pass
             // must not take it for the old one that was over, so "b" isn't announced and the
             // order becomes a, c, b.
             t.Remove("b");
             t.Run("b", 5);
         },
         {"a", "c"},
         {"a", "c", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Walks a copy of the list, because Remove changes the list itself and would break an
        // iteration over it.
        for (const auto& [id, timer] : std::vector(timers->GetRunning().begin(), timers->GetRunning().end()))
            timers->Remove(id);
        announced.clear();
        for (const char* id : {"a", "b", "c"}) timers->Run(id, 1);
        auto handler = timers->OnTimerOver.Subscribe([&](const std::string& id) {
            if (id == "a") c.onA(*timers);
        });

        PlayFrames(1);

        EXPECT_EQ(announced, c.announced);
        std::vector<std::string> left;
        for (const auto& [id, timer] : timers->GetRunning()) left.push_back(id);
        EXPECT_EQ(left, c.left);
        // A timer started by a handler is counted from the next pass on, from its own start.
        for (const char* id : {"a", "b", "d"}) {
            auto t = saves->Get<TimersSaveData>()->FindTimer(id);
            // The 1 s timers end in the last of the four frames, so no pass follows the handler
            // and the full 5 s must be left. A FullTime of 5 picks out the timers that a handler
            // started.
            if (t && t->FullTime == 5) EXPECT_EQ(t->LeftTime, 5.0) << id;
        }
    }
}

TEST_F(TimerServiceTest, AThrowingHandlerEndsOnlyThatPass) {
    timers->Run("a", 1);
    timers->Run("b", 1);
    timers->Run("c", 3);
    bool thrown = false;
    // The fixture's handler subscribed earlier and runs first, so "a" is already recorded when
    // this one throws.
    auto failing = timers->OnTimerOver.Subscribe([&](const std::string& id) {
        if (id == "a" && !thrown) {
            thrown = true;
            throw std::runtime_error("handler failed");
        }
    });

    // Moves the clock without ticking, so the whole second is counted in the single pass that
    // throws.
    Play(1, nullptr);
    EXPECT_THROW(timers->Tick(), std::runtime_error);
    EXPECT_EQ(announced, std::vector<std::string>{"a"});

    // The next frame goes on with the timers the failed pass did not reach.
    PlayFrames(3);
    // The end of "a" was stored before its handlers ran, so it isn't announced again. "b" follows
    // in the first of these frames, and "c" once its 3 s are up.
    EXPECT_EQ(announced, (std::vector<std::string>{"a", "b", "c"}));
}

// The service is built straight on the data object, with no file in between. No time has passed
// for "far", so its 1e300 is simply capped. For "back" the elapsed time is about -1e300, and 10
// minus that is about 1e300, which is capped as well. Neither timer may count as over.
TEST_F(TimerServiceTest, DamagedStampsFromAFileAreCappedToFloatRange) {
    auto data = std::make_shared<TimersSaveData>();
    data->GetTimer("far").LeftTime = 1e300;
    data->GetTimer("far").LastUpdateDate = TrustedNow();
    data->GetTimer("back").LeftTime = 10;
    data->GetTimer("back").LastUpdateDate = 1e300;  // a stamp far in the future
    TimerService service(data, std::make_shared<TimeService>());
    std::vector<std::string> ended;
    auto sub = service.OnTimerOver.Subscribe([&](const std::string& id) { ended.push_back(id); });

    service.Tick();
    EXPECT_EQ(data->FindTimer("far")->LeftTime, static_cast<double>(FLT_MAX));
    EXPECT_EQ(data->FindTimer("back")->LeftTime, static_cast<double>(FLT_MAX));
    EXPECT_TRUE(ended.empty());
}

// The result is remaining / full, held between 0 and 1: 5 / 10 gives 0.5 and 15 / 10 is cut to 1.
// A full time that is zero, negative or NaN gives 0, and so does a NaN remaining time, so callers
// get a usable fraction for each of these inputs.
TEST(TimeServiceClamp, GetRemainingTimeClamp01) {
    struct Case {
        double remaining, full;
        float expected;
    };
    const Case cases[] = {
        {5, 10, 0.5f},
        {15, 10, 1.f},
        {-1, 10, 0.f},
        {5, 0, 0.f},
        {5, -3, 0.f},
        {0, 10, 0.f},
        {10, 10, 1.f},
        {2.5, 10, 0.25f},
        {std::nan(""), 10, 0.f},
        {5, std::nan(""), 0.f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeService::GetRemainingTimeClamp01(c.remaining, c.full), c.expected)
            << "(" << c.remaining << ", " << c.full << ")";
}

}  // namespace
}  // namespace GameTimeTests
