/*
 * Follows the session counter from Initialize through focus changes and saves. `Sessions` joins it
 * to a fake profile, a recording analytics service and a data container whose repository stores
 * nothing. Focus events arrive through engine::Application: a loss stores the profile's time, and
 * a return counts a new session if more than the configured delay has passed. Initialize has to
 * run first, on a controller owned by a shared_ptr.
 */
#include "Analytics/Configs/SessionsConfig.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Analytics/Services/SessionCountController.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/IDataRepository.h"
#include "packages/savesystem/PreSaveHooksManager.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "packages/userprofile/PlaytimeMonoTracker.h"
#include "platform/engine/Application.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace AnalyticsTests {
namespace {

using Analytics::Configs::SessionsConfig;
using Analytics::Services::GameAnalytics;
using Analytics::Services::RecordingAnalyticsService;
using Analytics::Services::SessionCountController;

// Writes nothing: these tests only need the container's hook list.
class NullRepository : public SaveSystem::IDataRepository {
public:
    void Save(const SaveSystem::SaveableBase&) override {}
    bool IsSaveableExists(const SaveSystem::SaveableBase&) override { return false; }
    // Null agrees with IsSaveableExists, which says that nothing is stored.
    std::shared_ptr<SaveSystem::SaveableBase> Load(SaveSystem::SaveableBase&) override { return nullptr; }
    void Create(SaveSystem::SaveableBase&) override {}
};

struct Sessions {
    explicit Sessions(int32_t delay = 120) : config(std::make_shared<SessionsConfig>(delay)) {
        // Created in the constructor's body because it needs the members declared further down,
        // which are all initialised by then.
        controller = std::make_shared<SessionCountController>(
            tracker, profile, std::make_shared<SaveSystem::PreSaveHooksManager>(saves), analytics, config);
    }
    // Focus is process-wide state, so each fixture leaves it regained for the next test.
    ~Sessions() { engine::Application::RaiseFocus(true); }

    /// Focus lost now, regained `secondsAway` later.
    void Away(int32_t secondsAway) {
        engine::Application::RaiseFocus(false);
        // The clock moves between the two events, so the controller sees one time at the loss and
        // another at the return. A negative value plays a clock set back.
        profile->now += secondsAway;
        engine::Application::RaiseFocus(true);
    }
    std::vector<int> SessionNumbers() const {
        std::vector<int> numbers;
        // Skips other events. A session_start without its number makes at() throw, so the gap
        // cannot pass unnoticed.
        for (const auto& e : events->Events())
            if (e.Name == "session_start") numbers.push_back(e.Parameters.at("session_number").get<int>());
        return numbers;
    }

    std::shared_ptr<userprofile::PlaytimeMonoTracker> tracker = std::make_shared<userprofile::PlaytimeMonoTracker>();
    std::shared_ptr<FakeAnalyticsProfile> profile = std::make_shared<FakeAnalyticsProfile>();
    std::shared_ptr<SaveSystem::DataContainer> saves = std::make_shared<SaveSystem::DataContainer>(
        std::make_shared<SaveSystem::SerializerSettingsProvider>(), std::make_shared<NullRepository>());
    std::shared_ptr<RecordingAnalyticsService> events = std::make_shared<RecordingAnalyticsService>();
    // Members are initialised in the order they are declared, so `profile` and `events` must stay
    // above this line.
    std::shared_ptr<GameAnalytics> analytics = std::make_shared<GameAnalytics>(profile, events);
    std::shared_ptr<SessionsConfig> config;
    std::shared_ptr<SessionCountController> controller;
};

TEST(SessionCountController, TheStartCountsOneSessionWithQuestProgressCountAndEventInThatOrder) {
    Sessions s;
    s.profile->sessionCount = 6;  // from earlier runs
    s.controller->Initialize();

    EXPECT_EQ(s.profile->sessionCount, 7);
    EXPECT_EQ(s.profile->questSessionProgress, 1);
    // Quest progress comes before the count, and the event after both: it reads the raised count,
    // 6 + 1 = 7.
    EXPECT_EQ(s.profile->calls,
              (std::vector<std::string>{"IncreaseSessionStartQuestsProgressValue", "IncreaseSessionCount"}));
    ASSERT_EQ(s.events->Events().size(), 1u);
    const auto& event = s.events->Events()[0];
    EXPECT_EQ(event.Name, "session_start");
    EXPECT_EQ(event.Parameters.dump(), R"({"session_number":7})");
    EXPECT_TRUE(event.SendBuffer) << "waits in the networks' buffers until they start";
    EXPECT_EQ(s.saves->HookCount(), 1u);
}

TEST(SessionCountController, ComingBackCountsANewSessionOnlyAfterMoreThanTheDelay) {
    struct Case {
        int32_t delay;
        int32_t away;
        int newSessions;
    };
    // The limit itself does not count: with a delay of 120, 120 seconds away adds nothing and 121
    // adds one session. A delay of 0 still needs at least one second, and a negative time away
    // never exceeds the delay.
    const Case cases[] = {
        {120, 0, 0}, {120, 119, 0}, {120, 120, 0}, {120, 121, 1},  {120, 86400, 1},
        {30, 31, 1}, {0, 0, 0},     {0, 1, 1},     {120, -500, 0},  // device clock moved back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << ", away " << c.away);
        // A new fixture for each case keeps counts and stored times from carrying over.
        Sessions s(c.delay);
        s.controller->Initialize();
        s.Away(c.away);
        // The 1 is the session counted by Initialize.
        EXPECT_EQ(s.profile->sessionCount, 1 + c.newSessions);
        EXPECT_EQ(s.profile->questSessionProgress, 1 + c.newSessions);
        EXPECT_EQ(s.SessionNumbers().size(), static_cast<std::size_t>(1 + c.newSessions));
    }
}

TEST(SessionCountController, EachFocusLossMovesTheMeasure) {
    Sessions s;
    s.controller->Initialize();
    s.Away(100);            // short break
    s.profile->now += 500;  // playing
    // In seconds from the start, focus is lost at 600 and regained at 700. Measured from the first
    // loss at 0, that would be 700 and count as a session; measured from this loss, it is 100 and
    // does not.
    s.Away(100);            // another short one: measured from this loss, not the first
    s.profile->now += 50;
    s.Away(200);  // a real pause
    // Lost at 950 and regained at 1071, so it gives session 3 directly after session 2. The stored
    // loss time is therefore 121 behind the clock.
    s.Away(121);
    EXPECT_EQ(s.SessionNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.profile->lostFocusTime, s.profile->now - 121);
}

TEST(SessionCountController, TheFirstSaveStoresTheLostFocusTimeAndLaterSavesDoNot) {
    Sessions s;
    s.controller->Initialize();
    // Focus is never lost in this test, so only the save hook can write lostFocusTime.
    s.profile->now = 1767000500;
    EXPECT_TRUE(s.saves->Save());
    EXPECT_EQ(s.profile->lostFocusTime, 1767000500);

    s.profile->now = 1767000900;
    EXPECT_TRUE(s.saves->Save());
    EXPECT_EQ(s.profile->lostFocusTime, 1767000500) << "the container forgets its hooks after a save";
}

TEST(SessionCountController, FocusChangesAfterTheControllerIsGoneReachNothing) {
    Sessions s;
    s.controller->Initialize();
    // Gives up the fixture's owning pointer. The 1000 seconds away are well over the delay of 120,
    // so a controller that still listened would count a session.
    s.controller.reset();
    s.Away(1000);
    EXPECT_EQ(s.profile->sessionCount, 1);
    // The two calls are those made by Initialize; a stored loss would be a third.
    EXPECT_EQ(s.profile->calls.size(), 2u) << "no lost-focus time stored either";
}

TEST(SessionCountController, ANotSharedControllerRefusesToStart) {
    Sessions s;
    // An object on the stack has no shared_ptr owner. The refusal must come before any counting,
    // which the session count of 0 confirms; the fixture's own controller is never initialised
    // here.
    SessionCountController loose(s.tracker, s.profile, std::make_shared<SaveSystem::PreSaveHooksManager>(s.saves),
                                 s.analytics, s.config);
    EXPECT_THROW(loose.Initialize(), std::logic_error);
    EXPECT_EQ(s.profile->sessionCount, 0);
}

}  // namespace
}  // namespace AnalyticsTests
