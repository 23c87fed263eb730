#include "GameTime/Data/TimersSaveData.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"

#include <gtest/gtest.h>

#include <memory>

namespace GameTimeTests {
namespace {

using GameTime::Data::TimersSaveData;
using SaveSystem::SaveableExtensions;

TEST(TimersSaveData, SavedFormAndReadBack) {
    SaveSystem::SerializerSettingsProvider settings;
    TimersSaveData data;
    EXPECT_EQ(SaveableExtensions::SerializeData(data, settings), R"({
  "$type": "GameTime.Data.TimersSaveData, drillship",
  "Timers": {
    "$type": "Dictionary<string,GameTime.Data.WaitProcess>"
  }
})");

    data.GetTimer("chest_2").Run(1767000000, 600);
    data.GetTimer("chest_2").Paused = true;
    data.GetTimer("pack_0").Run(1767000010.5, 10);
    const auto text = SaveableExtensions::SerializeData(data, settings);
    EXPECT_EQ(text, R"({
  "$type": "GameTime.Data.TimersSaveData, drillship",
  "Timers": {
    "$type": "Dictionary<string,GameTime.Data.WaitProcess>",
    "chest_2": {
      "$type": "GameTime.Data.WaitProcess, drillship",
      "StartDate": 1767000000.0,
      "LastUpdateDate": 1767000000.0,
      "FullTime": 600.0,
      "LeftTime": 600.0,
      "Paused": true
    },
    "pack_0": {
      "$type": "GameTime.Data.WaitProcess, drillship",
      "StartDate": 1767000010.5,
      "LastUpdateDate": 1767000010.5,
      "FullTime": 10.0,
      "LeftTime": 10.0,
      "Paused": false
    }
  }
})");

    auto read = std::dynamic_pointer_cast<TimersSaveData>(SaveableExtensions::DeserializeData(text, data, settings));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Timers().size(), 2u);
    EXPECT_EQ(read->Timers().begin()->first, "chest_2") << "the order survives a restart";
    EXPECT_TRUE(read->FindTimer("chest_2")->Paused);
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
    EXPECT_EQ(read->FindTimer("a"), nullptr);
    EXPECT_EQ(read->GetTimer("a").LeftTime, 0.0);
    EXPECT_NE(read->FindTimer("a"), nullptr);
}

}  // namespace
}  // namespace GameTimeTests
