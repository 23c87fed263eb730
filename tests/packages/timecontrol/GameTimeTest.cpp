/*
 * Checks the played-time total: how it is stored, how it grows with frames and what unreadable
 * text does to it. GameTime works in milliseconds while Play and the device work in seconds, so 3
 * seconds of play appear as 3000. Tests that need running time start TimeKeeper first through
 * StartBoth; those that only read the store initialise GameTime alone.
 */
#include "ClockFixture.h"

#include "packages/common/Identity.h"
#include "packages/timecontrol/GameTime.h"
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

namespace timecontrol_test {
namespace {

using namespace Ostrel::Time::Control;

class GameTimeFixture : public ClockFixture {
protected:
    void StartBoth() {
        StartClock();
        GameTime::Initialize(nullptr, prefs.get());
    }
    // std::stod throws on text that is not a number, so call this only once a total has been
    // written.
    double StoredMs() const { return std::stod(prefs->GetString(GameTime::TotalPlayedKey())); }
};

TEST_F(GameTimeFixture, KeyIsBuiltFromTheApplicationIdentity) {
    EXPECT_EQ(GameTime::TotalPlayedKey(),
              "TotalPlayed_" + Ostrel::Common::Identity::Value() + "_Ostrel_Time_Control_GameTime");
}

TEST_F(GameTimeFixture, TotalAddsThisSessionToTheStoredTotalAndIsWrittenEverySecond) {
    prefs->SetString(GameTime::TotalPlayedKey(), "5000");
    StartBoth();
    EXPECT_DOUBLE_EQ(GameTime::TotalPlayed().count(), 5000);
    Play(3);
    EXPECT_DOUBLE_EQ(GameTime::SessionDuration().count(), 3000);
    // The 5000 already stored plus 3000 from this session.
    EXPECT_DOUBLE_EQ(StoredMs(), 8000);
    Play(0.5);  // between ticks the store keeps the last whole second
    EXPECT_DOUBLE_EQ(StoredMs(), 8000);
    EXPECT_DOUBLE_EQ(GameTime::TotalPlayed().count(), 8500);
}

TEST_F(GameTimeFixture, ReanchoringTheClockNeitherLosesNorAddsPlayTime) {
    StartBoth();
    AnswerNext(Good(TimeKeeper::UtcUnixTime() + 7200));              // the network puts the clock two hours ahead
    // Both answers are computed before any frame runs, so the 30 s played between them is added by
    // hand. The second is then 1800 s behind the clock, which was itself moved by the first.
    AnswerNext(Good(TimeKeeper::UtcUnixTime() + 7200 + 30 - 1800));  // then half an hour back
    Play(60);
    ASSERT_EQ(requests, 2);
    EXPECT_DOUBLE_EQ(GameTime::TotalPlayed().count(), 60000);
    EXPECT_DOUBLE_EQ(StoredMs(), 60000);

    // Background time with a moved device date: focus re-anchors, play time follows real time.
    engine::Application::RaiseFocus(false);
    device->Pass(10);
    device->date += 86400;
    engine::Application::RaiseFocus(true);
    Play(1);
    // 60 s from before, 10 s away and 1 s played. The day added to the device date leaves no
    // trace.
    EXPECT_DOUBLE_EQ(GameTime::TotalPlayed().count(), 71000);
}

TEST_F(GameTimeFixture, UnreadableStoredTotalsReadAsZero) {
    for (const char* text : {"", "abc", "12ms", "-5", "nan", "inf", "1e400"}) {
        // Shut down first, so that Initialize starts again from the newly written text.
        GameTime::Shutdown();
        prefs->SetString(GameTime::TotalPlayedKey(), text);
        GameTime::Initialize(device, prefs.get());
        EXPECT_DOUBLE_EQ(GameTime::TotalPlayed().count(), 0) << text;
    }
    GameTime::Shutdown();
    // An integer under the key is not converted: the total reads 0, not 400.
    prefs->SetInt(GameTime::TotalPlayedKey(), 400);  // another type
    GameTime::Initialize(device, prefs.get());
    EXPECT_DOUBLE_EQ(GameTime::TotalPlayed().count(), 0);
}

TEST_F(GameTimeFixture, StoredTextReadsBackExactlyAndClampsNegatives) {
    GameTimeData data(*prefs, "k");
    for (double ms : {0.0, 1.5, 123456789.125, 1e300}) {
        data.SetTotalPlayed(GameTimeData::Milliseconds(ms));
        EXPECT_DOUBLE_EQ(data.TotalPlayed().count(), ms);
    }
    data.SetTotalPlayed(GameTimeData::Milliseconds(-10));
    EXPECT_EQ(prefs->GetString("k"), "0");
    // Infinity is stored as the largest finite double, so the text can be read back as a number.
    data.SetTotalPlayed(GameTimeData::Milliseconds(std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(data.TotalPlayed().count(), std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace timecontrol_test
