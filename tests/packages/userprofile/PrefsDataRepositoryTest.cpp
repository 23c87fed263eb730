/*
 * Checks how records are kept in the preference store: listed fields go under keys of their own,
 * and a marker key named after the class tells that the record was saved. Save converts field by
 * field and writes the marker last. Load fills in the defaults, then takes the stored values if
 * the marker is there or stores the defaults if it is not. The test records cover listed, unlisted
 * and unsupported fields, and PrefsWorld reopens the same file to show what survives a restart.
 */
#include "packages/savesystem/ConversionException.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/ListConverter.h"
#include "packages/savesystem/PrefsDataRepository.h"
#include "packages/savesystem/PrefsFieldTable.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "tests/packages/userprofile/ProfileTestSupport.h"

#include <optional>

namespace UserProfileTests {
namespace {

using SaveSystem::PrefsFieldTable;

// Covers text, nullable text, whole number, float, truth value and lists. The keys carry no class
// prefix, so another record class using "level" in the same store would share that entry.
class PrefsRecord : public SaveSystem::Serializable<PrefsRecord, SaveSystem::SaveableBase>,
                    public SaveSystem::PrefsSerializable<PrefsRecord> {
public:
    static constexpr std::string_view SaveTypeName = "UserProfileTests.PrefsRecord, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<PrefsRecord>&) {}
    static void DescribePrefsFields(PrefsFieldTable<PrefsRecord>& f) {
        f.Add({"name"}, &PrefsRecord::name)
            .Add({"nickname"}, &PrefsRecord::nickname)
            .Add({"level"}, &PrefsRecord::level)
            .Add({"volume"}, &PrefsRecord::volume)
            .Add({"tutorialDone"}, &PrefsRecord::tutorialDone)
            .Add({"openedPlanets"}, &PrefsRecord::openedPlanets)
            .Add({"scores"}, &PrefsRecord::scores);
    }
    // These values differ from the member initialisers, such as level 1 against 0, so a test can
    // tell a record filled with defaults from an untouched one.
    void InitDefaultData() override {
        ++defaultsFilled;
        level = 1;
        openedPlanets = {"planet_0"};
    }

    // Not listed in DescribePrefsFields, so it stays out of the store and counts the calls made on
    // this object.
    int defaultsFilled = 0;
    std::string name;
    std::optional<std::string> nickname;
    std::int32_t level = 0;
    float volume = 0.f;
    bool tutorialDone = false;
    std::vector<std::string> openedPlanets;
    std::vector<std::int32_t> scores;
};

// Has no preference field table, so a changed value is not stored and a load brings back the
// default 5.
class UnmarkedRecord : public SaveSystem::Serializable<UnmarkedRecord, SaveSystem::SaveableBase> {
public:
    static constexpr std::string_view SaveTypeName = "UserProfileTests.UnmarkedRecord, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<UnmarkedRecord>&) {}
    void InitDefaultData() override { value = 5; }
    int value = 0;
};

// A double has no conversion to the store. It stands second in the table, so a save fails after
// the first field is already written.
class UnsupportedRecord : public SaveSystem::Serializable<UnsupportedRecord, SaveSystem::SaveableBase>,
                          public SaveSystem::PrefsSerializable<UnsupportedRecord> {
public:
    static constexpr std::string_view SaveTypeName = "UserProfileTests.UnsupportedRecord, drillship.tests";
    static void DescribeMembers(SaveSystem::MemberTable<UnsupportedRecord>&) {}
    static void DescribePrefsFields(PrefsFieldTable<UnsupportedRecord>& f) {
        f.Add({"before"}, &UnsupportedRecord::before).Add({"ratio"}, &UnsupportedRecord::ratio);
    }
    std::int32_t before = 0;
    double ratio = 0;
};

// Members are initialised in the order they stand, and later ones use earlier ones: path needs
// dir, and repository needs settings and store. Destruction runs the other way, which releases the
// repository before the store it points to.
struct PrefsWorld {
    TempDir dir;
    std::string path = (dir.Path() / "prefs.json").string();
    std::shared_ptr<SaveSystem::SerializerSettingsProvider> settings =
        std::make_shared<SaveSystem::SerializerSettingsProvider>();
    std::unique_ptr<engine::Prefs> store = std::make_unique<engine::Prefs>(path);
    std::unique_ptr<SaveSystem::PrefsDataRepository> repository = Repository();

    // The repository gets a raw pointer and does not own the store, so it must not be used after
    // that Prefs object is gone.
    std::unique_ptr<SaveSystem::PrefsDataRepository> Repository() {
        return std::make_unique<SaveSystem::PrefsDataRepository>(
            std::vector<std::shared_ptr<SaveSystem::IConverter>>{std::make_shared<SaveSystem::ListConverter>(settings)},
            store.get());
    }
    /// A new store over the same file and a new repository: an application restart.
    void Restart() {
        // Dropped before the store is replaced, as it would otherwise point at a destroyed one. It
        // may already be null after a move into a container.
        repository.reset();
        store = std::make_unique<engine::Prefs>(path);
        repository = Repository();
    }
};

TEST(PrefsDataRepository, FieldsRoundTripThroughTheStoreFile) {
    PrefsWorld world;
    PrefsRecord record;
    record.name = "Ёжик";
    record.nickname = "spike";
    record.level = -12;
    record.volume = 0.25f;
    record.tutorialDone = true;
    record.openedPlanets = {"planet_0", "planet_1"};
    record.scores = {3, 1};
    world.repository->Save(record);

    world.Restart();
    EXPECT_EQ(world.store->GetInt("PrefsRecord"), 1) << "the marker";
    EXPECT_EQ(world.store->GetInt("tutorialDone"), 1) << "a truth value is kept as a whole number";
    // A list takes a single text entry that holds indented JSON with its element type, so even the
    // spacing is part of this check.
    EXPECT_EQ(world.store->GetString("openedPlanets"),
              "{\n  \"$type\": \"List<string>\",\n  \"$values\": [\n    \"planet_0\",\n    \"planet_1\"\n  ]\n}");
    ASSERT_TRUE(world.repository->IsSaveableExists(PrefsRecord{}));
    PrefsRecord fresh;
    // Defaults go in first and stored values replace them: level goes from 1 to -12, and
    // openedPlanets ends with the two stored entries, not with those added to the default one.
    auto loaded = std::dynamic_pointer_cast<PrefsRecord>(world.repository->Load(fresh));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(fresh.defaultsFilled, 1);
    EXPECT_EQ(loaded->name, "Ёжик");
    EXPECT_EQ(loaded->nickname, "spike");
    EXPECT_EQ(loaded->level, -12);
    EXPECT_EQ(loaded->volume, 0.25f);
    EXPECT_TRUE(loaded->tutorialDone);
    EXPECT_EQ(loaded->openedPlanets, record.openedPlanets);
    EXPECT_EQ(loaded->scores, record.scores);
}

TEST(PrefsDataRepository, NullTextKeepsTheEarlierTextAndAbsentKeysReadAsEmpty) {
    PrefsWorld world;
    PrefsRecord first;
    first.nickname = "earlier";
    world.repository->Save(first);
    PrefsRecord second;  // nickname null
    // A null text writes nothing and does not remove the key, so the text of the first save
    // survives and comes back on the next load.
    world.repository->Save(second);
    EXPECT_EQ(world.store->GetString("nickname"), "earlier");

    PrefsRecord loaded;
    world.repository->LoadData(loaded);
    EXPECT_EQ(loaded.nickname, "earlier");

    // With its key gone, nullable text loads as empty text and not as null, replacing the
    // "earlier" that the record still held. An absent list loads as an empty one instead of
    // failing as bad JSON.
    world.store->DeleteKey("nickname");
    world.store->DeleteKey("scores");  // a list field added after the class was first stored
    world.repository->LoadData(loaded);
    EXPECT_EQ(loaded.nickname, "") << "never written: empty text";
    EXPECT_TRUE(loaded.scores.empty());
}

TEST(PrefsDataRepository, ClassWithoutMarkedFieldsStoresOnlyItsMarker) {
    PrefsWorld world;
    UnmarkedRecord record;
    record.value = 9;
    world.repository->Save(record);
    // Reading the file straight after Save shows that the write has already reached it, without
    // waiting for the store to be destroyed.
    EXPECT_EQ(ReadText(world.path), "{\n \"UnmarkedRecord\": 1\n}");
    UnmarkedRecord fresh;
    auto loaded = std::dynamic_pointer_cast<UnmarkedRecord>(world.repository->Load(fresh));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->value, 5) << "only the defaults";
}

TEST(PrefsDataRepository, LoadWithoutMarkerSavesTheDefaults) {
    PrefsWorld world;
    PrefsRecord fresh;
    // With no marker, Load treats the record as new and stores the defaults at once, so the
    // restarted store has the marker and level 1 without a call to Save.
    auto loaded = std::dynamic_pointer_cast<PrefsRecord>(world.repository->Load(fresh));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 1);
    world.Restart();
    EXPECT_EQ(world.store->GetInt("PrefsRecord"), 1);
    EXPECT_EQ(world.store->GetInt("level"), 1);
}

TEST(PrefsDataRepository, WorksUnderTheSaveContainer) {
    PrefsWorld world;
    {
        // The container takes over the repository and leaves world.repository null. The inner
        // scope ends the container before Restart replaces the store that its repository points
        // to.
        SaveSystem::DataContainer container(world.settings, std::move(world.repository));
        auto record = container.Get<PrefsRecord>();
        EXPECT_EQ(world.store->GetInt("PrefsRecord"), 1) << "created and stored at the first Get";
        // Changes the object the container itself holds; Save then writes it without being handed
        // the record.
        record->level = 40;
        ASSERT_TRUE(container.Save());
    }
    world.Restart();
    SaveSystem::DataContainer container(world.settings, std::move(world.repository));
    EXPECT_EQ(container.Get<PrefsRecord>()->level, 40);
}

// Fields are written in table order with the marker last, so a failed save can leave single values
// behind but does not pass for a stored record. Loading fails on the same field type, with a text
// that names the other direction.
TEST(PrefsDataRepository, ConversionErrors) {
    PrefsWorld world;
    UnsupportedRecord record;
    record.before = 3;
    try {
        world.repository->Save(record);
        FAIL() << "no error";
    } catch (const SaveSystem::ConversionException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unknown serialization type for conversion from the field value to the preference store. "
                  "Field type: double");
    }
    EXPECT_EQ(world.store->GetInt("before"), 3) << "fields before the bad one are already written";
    EXPECT_FALSE(world.store->HasKey("UnsupportedRecord")) << "no marker for a failed save";

    try {
        world.repository->LoadData(record);
        FAIL() << "no error";
    } catch (const SaveSystem::ConversionException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unknown serialization type for conversion from the preference store to the field value. "
                  "Field type: double");
    }

    PrefsRecord list;
    world.repository->Save(list);
    // A damaged list can fail in two ways: text that is not JSON lets the parser's own exception
    // through, while valid JSON of a List<int> in a string list is a SaveDataError.
    world.store->SetString("openedPlanets", "{not json");
    EXPECT_THROW(world.repository->LoadData(list), nlohmann::json::parse_error);
    world.store->SetString("openedPlanets", R"({"$type": "List<int>", "$values": [1]})");
    EXPECT_THROW(world.repository->LoadData(list), SaveSystem::SaveDataError);
}

TEST(PrefsDataRepository, StoreThatCannotBeWrittenIsAFailure) {
    TempDir dir;
    // A plain file stands where the path needs a folder, so the store cannot be written. The
    // record has no listed fields, so an empty converter list is enough and the failure comes from
    // storing the marker.
    WriteText(dir.Path() / "file", "x");
    engine::Prefs store((dir.Path() / "file" / "prefs.json").string());
    SaveSystem::PrefsDataRepository repository({}, &store);
    LogCapture log("UserProfile,SaveSystem");
    EXPECT_THROW(repository.Save(UnmarkedRecord{}), std::runtime_error);
}

// The element type does not matter: a list of double is accepted although a lone double field is
// not. Text and fixed-size arrays are refused, though they are sequences too.
TEST(ListConverter, AcceptsListsOnly) {
    SaveSystem::ListConverter converter(std::make_shared<SaveSystem::SerializerSettingsProvider>());
    EXPECT_TRUE(converter.CanConvert(SaveSystem::PrefsFieldType::Of<std::vector<std::string>>()));
    EXPECT_TRUE(converter.CanConvert(SaveSystem::PrefsFieldType::Of<std::vector<double>>()));
    EXPECT_FALSE(converter.CanConvert(SaveSystem::PrefsFieldType::Of<std::string>()));
    EXPECT_FALSE(converter.CanConvert(SaveSystem::PrefsFieldType::Of<std::array<int, 2>>()));
}

}  // namespace
}  // namespace UserProfileTests
