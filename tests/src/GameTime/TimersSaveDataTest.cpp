/*
 * Pins the saved text of the timer data to golden files and checks that reading it back keeps the
 * order, the flags and fractional dates. Deserializing returns a general saveable pointer, so each
 * test casts it to the concrete type and stops if that fails.
 */
#include "GameTime/Data/TimersSaveData.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "tests/src/GameTime/Golden.h"

#include <gtest/gtest.h>

#include <memory>

namespace GameTimeTests {
namespace {

using GameTime::Data::TimersSaveData;
using SaveSystem::SaveableExtensions;

TEST(TimersSaveData, SavedFormAndReadBack) {
    SaveSystem::SerializerSettingsProvider settings;
    TimersSaveData data;
    // Data without timers has a golden file of its own, so the form of an empty save is pinned
    // too.
    ExpectGolden(SaveableExtensions::SerializeData(data, settings),
                 "tests/src/GameTime/golden/TimersSaveData.empty.sav");

    data.GetTimer("chest_2").Run(1767000000, 600);
    data.GetTimer("chest_2").Paused = true;
    data.GetTimer("pack_0").Run(1767000010.5, 10);
    const auto text = SaveableExtensions::SerializeData(data, settings);
    ExpectGolden(text, "tests/src/GameTime/golden/TimersSaveData.sav");

    auto read = std::dynamic_pointer_cast<TimersSaveData>(SaveableExtensions::DeserializeData(text, data, settings));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Timers().size(), 2u);
    EXPECT_EQ(read->Timers().begin()->first, "chest_2") << "the order survives a restart";
    EXPECT_TRUE(read->FindTimer("chest_2")->Paused);
    // A half second is exact in a double, so any loss in the text form would show here.
    EXPECT_EQ(read->FindTimer("pack_0")->StartDate, 1767000010.5);
}

TEST(TimersSaveData, ANullTimerInAFileIsTreatedAsMissing) {
    SaveSystem::SerializerSettingsProvider settings;
    TimersSaveData like;
    auto read = std::dynamic_pointer_cast<TimersSaveData>(SaveableExtensions::DeserializeData(
        R"({"$type": "GameTime.Data.TimersSaveData, drillship",
            "Timers": {"$type": "Dictionary<string,GameTime.Data.WaitProcess>", "a": null}})",
        like, settings));
    ASSERT_NE(read, nullptr);
    // These checks depend on their order: FindTimer reports the null entry as missing, then
    // GetTimer puts a fresh record with 0 s left in its place, which FindTimer returns afterwards.
    EXPECT_EQ(read->FindTimer("a"), nullptr);
    EXPECT_EQ(read->GetTimer("a").LeftTime, 0.0);
    EXPECT_NE(read->FindTimer("a"), nullptr);
}

}  // namespace
}  // namespace GameTimeTests
