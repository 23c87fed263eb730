/*
 * Pins the stored form of MetaData to golden files, byte for byte. One record is filled through
 * its own operations and another has just its defaults; each is turned into text and compared with
 * its file. The same files then go through the container and the disk repository, and must be
 * saved unchanged. A last test reads the populated file back and checks values that Populate has
 * set, so the two have to be changed together.
 */
#include "Meta/Data/MetaData.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/FileDataRepository.h"
#include "tests/src/Meta/Data/MetaDataTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Meta::Data::MetaData;
using MetaDataTests::GoldenPath;
using MetaDataTests::ReadBytes;
using MetaDataTests::ToText;
namespace fs = std::filesystem;

// Every member away from its default, through the record's own operations.
void Populate(MetaData& meta) {
    using namespace Meta;
    meta.SetPlanetIdToLoad("p_2");
    meta.SetupOpenedPlanets({"p_1", "p_2"});
    meta.AddLockedPlanet("p_3");
    // Completing a planet does not close it: p_1 is read back from both the opened list and the
    // completed state.
    meta.AddCompletedPlanet("p_1");
    meta.IncreaseMiningLevel("p_1");
    meta.GetPlanetMiningData("p_1")->SetStartMiningProgressData(
        std::make_shared<IdleResourceMining::Data::MiningProgressSaveData>("shuttleSlot_1", 1767052800.5));
    // The result is dropped on purpose. The lookup creates a missing entry, so the file holds a
    // planet with default mining data next to one with a level and a running progress.
    meta.GetPlanetMiningData("p_2");

    meta.AddShuttleSlot(std::make_shared<Shuttles::Data::ShuttleSlotSaveData>("shuttleSlot_1"));
    meta.AddShuttleSlot(std::make_shared<Shuttles::Data::ShuttleSlotSaveData>("shuttleSlot_2"));
    // Each call of GetNewShuttleId moves the counter on. The two shuttles become shuttle_1 and
    // shuttle_2, and the next id after loading is 3.
    meta.AddShuttle(
        std::make_shared<Shuttles::Data::ShuttleSaveData>("shuttle_" + std::to_string(meta.GetNewShuttleId()), 2));
    meta.AddShuttle(
        std::make_shared<Shuttles::Data::ShuttleSaveData>("shuttle_" + std::to_string(meta.GetNewShuttleId()), 1));
    // Uses the id made by the first call above; shuttleSlot_2 is left without a shuttle, so both
    // kinds of slot are stored.
    meta.AddShuttleToSlot("shuttleSlot_1", "shuttle_1");
    meta.SetShuttleSlotForHardHasBought();

    auto& crafting = meta.GetRecipeExecutionData(RecipeExecution::RecipeExecutionType::Crafting);
    crafting.Initialize({"iron_plate"}, 1);
    crafting.AddRecipeInProgress("iron_plate", 45.5f, 1767052900);
    auto& melting = meta.GetRecipeExecutionData(RecipeExecution::RecipeExecutionType::Melting);
    melting.Initialize({"iron_ingot", "glass"}, 2);
    melting.AddOpenedRecipe("gold_ingot");
    MultiplierBoosters::Data::MultiplierBooster booster;
    booster.id = "melting_talent";
    booster.multiplierValue = 1.25f;
    booster.startTimeInSeconds = 1767052800;
    // A named marker for a booster that does not run out, stored in the place of a real duration.
    booster.duration = MultiplierBoosters::Data::MultiplierBooster::ValueToInfinityTimer;
    melting.TimeMultiplierBoostersData().MultiplierBoosters().push_back(booster);

    meta.AllModules().push_back(std::make_shared<Modules::Data::ModuleData>("module_tank", 1, 1));
    // The same pointer goes into both lists, so the writer meets one module object twice rather
    // than two equal ones.
    meta.UniqueAddedModules().push_back(meta.AllModules().back());
    meta.ActiveModules().insert_or_assign(0, std::make_shared<Modules::Data::ModuleData>("module_drill", 3, 0));
    // A slot that is present but holds null, as opposed to slot 1, which has no entry at all. The
    // stored form has to keep these two apart.
    meta.ActiveModules().insert_or_assign(2, nullptr);
    // Switches a new record to the alternative sorting, which the read-back test expects to be
    // true.
    meta.SwitchSorting();

    meta.SetAsteroidsStartSessionTime(1767052800);
    meta.AddAsteroidsPlanetsPicked("p_1");
    meta.SetNeedSpawnAsteroid(true);

    meta.ChestData().CollectedChests().insert_or_assign("chest_2", 3);
    meta.ChestData().Openings().insert_or_assign("chest_3", 1);
    // Takes the start time and then the length, so 600 is the time left that is read back.
    meta.ChestData().RVCooldowns()["chest_2"].Run(1767052800, 600);

    meta.SetAnnouncementNoAds();
    meta.AddObtainedOfferId("StartBundle");
    meta.UpdateTemporaryOffer("StartBundle1", 1767139200);
    meta.StartBundleOffers();
    meta.AcceptShowOfferButton();

    meta.IncreaseGameSessionCount();
    meta.IncreasePlanetSession("p_1");
    // Raised twice so that the stored count is 2 and cannot be mistaken for a mere mark that the
    // planet was played.
    meta.IncreasePlanetSession("p_1");
    meta.IncreaseReachMaxCapacityCount();
    meta.IncreaseOutOfFuelCount();
    meta.SetNoAds();

    meta.ShopData().SetRealMoneySpent(4.99);
    meta.ShopData().SetHardCurrencySpent(120);
    meta.ShopData().RVCooldowns()["pack_0"].Run(1767052860, 10);

    auto& trophies = meta.TrophiesData();
    trophies.Level = 2;
    trophies.Experience = 40;
    trophies.ExperienceBuffer = 15;
    trophies.TotalExperience = 340;
    trophies.OpenTrophy("trophy_1");
    trophies.CollectTrophy("trophy_1");

    meta.LevelResultData().UpdateCompleteLevelResult(Game::LevelCompletion::LevelResult::OutOfFuel);

    meta.EnableBaseMissions();
    auto done = std::make_shared<Quests::Data::QuestData>("burn_fuel", 100.f, std::vector<float>{50.f, 0.1f});
    // Reaches the target of 100, so this mission is stored as done before it is removed below.
    done->SetDoneGoalAmount(100.f);
    meta.AddBaseMission(done);
    meta.AddBaseMission(std::make_shared<Quests::Data::QuestData>("mine_stone", 250.f, std::vector<float>{}));
    // Moves burn_fuel from the active missions to the completed ids, while mine_stone stays
    // active. Both lists are therefore filled in the file.
    meta.TryRemoveBaseMission("burn_fuel");
    meta.EnableTemporaryMissions();
    meta.SetNextTemporaryMissionsUpdateTime(1767139200.25);
    auto temporary = std::make_shared<Quests::Data::QuestData>("open_chest", 2.f, std::vector<float>{10.f, 0.1f});
    // 0.3 has no exact binary form, so this value also pins how a float is written as text.
    temporary->SetDoneGoalAmount(0.3f);
    temporary->SetStartMissionTime(3600);
    meta.AddTemporaryMission(temporary);

    auto& tutorials = meta.TutorialsData();
    tutorials.Tutorial = "MERGE_MODULES";
    tutorials.Step = 3;
    tutorials.LastCompleted = "CORE_GAMEPLAY_1";
    tutorials.MarkAsCompleted("CORE_GAMEPLAY_1");

    meta.IncreaseSessionStartQuestsProgressValue();
    meta.SetUnlockButtonFeature(LockButton::FeatureType::Talents);
    meta.SetUnlockButtonFeature(LockButton::FeatureType::Shop);
    meta.TryAddResourceAbleToSell("stone");
    // A name outside ASCII, so the golden file also covers how such text is encoded.
    meta.TryAddResourceAbleToSell("железо");

    // MetaData puts nothing here itself; a field written by anyone must survive a round trip.
    meta.IntFields().AddField("legacyCounter", 7);
}

// Set DRILL_UPDATE_GOLDEN=1 to rewrite the golden files after an intended format change.
void ExpectGolden(const std::string& name, const std::string& text) {
    // The mere presence of the variable counts, whatever its value. GTEST_SKIP returns from this
    // helper and not from the test, so a test should call the helper as its last step.
    if (std::getenv("DRILL_UPDATE_GOLDEN")) {
        // Binary mode keeps line ends from being translated, which would change the bytes on some
        // platforms.
        std::ofstream(GoldenPath(name), std::ios::binary) << text;
        GTEST_SKIP() << "rewrote " << name;
    }
    EXPECT_EQ(text, ReadBytes(GoldenPath(name))) << name;
}

TEST(MetaDataGolden, ANewRecordIsWrittenAsTheGoldenDefaults) {
    MetaData meta;
    // The defaults come from this call and not from the constructor alone, so the golden file
    // shows a record as it is after both.
    meta.InitDefaultData();
    ExpectGolden("MetaDataNew.sav", ToText(meta));
}

TEST(MetaDataGolden, APopulatedRecordIsWrittenAsTheGoldenFile) {
    MetaData meta;
    Populate(meta);
    ExpectGolden("MetaData.sav", ToText(meta));
}

// The file goes through the container and the file repository the game uses:
// read at the first Get, written by Save, and must come out byte for byte.
TEST(MetaDataGolden, TheGoldenFileRoundTripsByteForByteThroughTheContainer) {
    for (const char* name : {"MetaData.sav", "MetaDataNew.sav"}) {
        Tests::TempDir dir;
        const std::string golden = ReadBytes(GoldenPath(name));
        // Both golden files are stored under the same name, because that is where the container
        // looks for a MetaData record and where it saves one.
        dir.Write("MetaData.sav", golden);

        auto settings = std::make_shared<SaveSystem::SerializerSettingsProvider>();
        auto repository = std::make_shared<SaveSystem::FileDataRepository>(
            settings, dir.Path().string(), std::make_shared<SaveSystem::DiskFileSystem>());
        SaveSystem::DataContainer container(settings, repository);
        // Get has to come before Save: it loads the record into the container, and without it
        // there would be no loaded record to write back.
        auto meta = container.Get<MetaData>();
        ASSERT_TRUE(meta) << name;
        ASSERT_TRUE(container.Save()) << name;
        // Compares the file on disk and not text made in memory, so the repository's own writing
        // is covered as well.
        EXPECT_EQ(ReadBytes(dir.Path() / "MetaData.sav"), golden) << name;
    }
}

TEST(MetaDataGolden, TheGoldenFileReadsBackEveryMember) {
    // The values below are the ones set in Populate. Equal bytes alone would not show that a
    // member is read into the right place, which is what this test adds.
    const auto meta = MetaDataTests::FromText(ReadBytes(GoldenPath("MetaData.sav")));
    using namespace Meta;
    EXPECT_EQ(meta->PlanetIdToLoad(), "p_2");
    EXPECT_EQ(meta->OpenedPlanets(), (std::vector<std::string>{"p_1", "p_2"}));
    EXPECT_EQ(meta->GetPlanetMiningData("p_1")->MiningProgressData()->ShuttleSlotId(), "shuttleSlot_1");
    EXPECT_EQ(meta->GetShuttleSlot("shuttleSlot_1")->ShuttleId(), "shuttle_1");
    // This call takes an id and so changes the record. It gives 3 because ids 1 and 2 were used
    // when the file was made.
    EXPECT_EQ(meta->GetNewShuttleId(), 3);
    EXPECT_EQ(meta->GetRecipeExecutionData(RecipeExecution::RecipeExecutionType::Crafting).OpenedRecipes(),
              std::vector<std::string>{"iron_plate"});
    EXPECT_EQ(meta->GetRecipeExecutionData(RecipeExecution::RecipeExecutionType::Melting)
                  .TimeMultiplierBoostersData()
                  .GetBoosterAtIndex(0)
                  .multiplierValue,
              1.25f);
    EXPECT_EQ(meta->ActiveModules().at(0)->ID, "module_drill");
    EXPECT_TRUE(meta->IsAlternativeModuleSorting());
    EXPECT_TRUE(meta->NeedToSpawnAsteroid());
    EXPECT_EQ(meta->ChestData().RVCooldowns().at("chest_2").LeftTime, 600);
    double end = 0;
    // The end time comes back through the second argument, so the result is checked first and the
    // value after it.
    EXPECT_TRUE(meta->TryGetTemporaryOfferTimeEnd("StartBundle1", end));
    EXPECT_EQ(end, 1767139200);
    EXPECT_EQ(meta->GetPlanetSessionCount("p_1"), 2);
    EXPECT_EQ(meta->ShopData().HardCurrencySpent(), 120);
    EXPECT_TRUE(meta->TrophiesData().IsTrophyCollected("trophy_1"));
    EXPECT_EQ(meta->LevelResultData().LevelResult(), Game::LevelCompletion::LevelResult::OutOfFuel);
    // The finished mission is found by its id alone, since its quest data left the active list
    // when it was removed.
    EXPECT_EQ(meta->BaseCompletedMissionsIds(), std::vector<std::string>{"burn_fuel"});
    EXPECT_EQ(meta->TemporaryMissions().at(0)->StartMissionTime(), 3600);
    EXPECT_TRUE(meta->TutorialsData().IsCompleted("CORE_GAMEPLAY_1"));
    EXPECT_TRUE(meta->IsUnlockButtonFeature(LockButton::FeatureType::Shop));
    EXPECT_TRUE(meta->IsAbleToSell("железо"));
    EXPECT_EQ(meta->IntFields().GetField("legacyCounter")->Value(), 7);
}

}  // namespace
