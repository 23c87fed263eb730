/*
 * Tests the container that hands out one object per class and saves them together, using a
 * repository that lives in memory. The first Get of a class loads a stored copy or creates and
 * stores a new object; later calls return the same one. Save runs the pending hooks first and then
 * writes the objects in the order they were first requested. The repository counts calls and can
 * be told to fail, which lets the tests see both the order and the effect of errors.
 */
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/PreSaveHooksManager.h"
#include "tests/packages/savesystem/SaveTestSupport.h"

#include <map>
#include <set>

namespace SaveSystemTests {
namespace {

using SaveSystem::DataContainer;

// Keeps stored copies as text in memory and counts every call.
class MemoryRepository : public SaveSystem::IDataRepository {
public:
    std::map<std::string, std::string> stored;
    // Names of containers whose save must fail; the others are not affected.
    std::set<std::string> failingSaves;
    // Names in the order of successful saves, with repeats, unlike the map above, which is sorted
    // and keeps the last copy.
    std::vector<std::string> saved;
    int existsCalls = 0, loadCalls = 0, createCalls = 0;
    std::shared_ptr<SaveSystem::SerializerSettingsProvider> settings = ShapeSettings();

    static std::string Name(const SaveSystem::SaveableBase& s) {
        return SaveSystem::SaveableExtensions::GetContainerName(s);
    }
    void Save(const SaveSystem::SaveableBase& s) override {
        // Thrown before anything is changed, so a failed save leaves neither text nor a name in
        // the list.
        if (failingSaves.count(Name(s))) throw std::runtime_error("disk full");
        // Serializing may throw too. The name is added after it, so the list holds just the saves
        // that went through.
        stored[Name(s)] = SaveSystem::SaveableExtensions::SerializeData(s, *settings);
        saved.push_back(Name(s));
    }
    bool IsSaveableExists(const SaveSystem::SaveableBase& s) override {
        ++existsCalls;
        return stored.count(Name(s)) > 0;
    }
    std::shared_ptr<SaveSystem::SaveableBase> Load(SaveSystem::SaveableBase& s) override {
        ++loadCalls;
        // Defaults go in before the stored text is read into the object. The at() below throws
        // when there is no copy, so callers must ask IsSaveableExists first.
        s.InitDefaultData();
        return std::dynamic_pointer_cast<SaveSystem::SaveableBase>(
            SaveSystem::SaveableExtensions::DeserializeData(stored.at(Name(s)), s, *settings));
    }
    void Create(SaveSystem::SaveableBase& s) override {
        ++createCalls;
        s.InitDefaultData();
        // Creating goes through Save and therefore shows up in the list of saved names. That is
        // why tests clear the list after their first calls of Get.
        Save(s);
    }
};

struct CountingHook : SaveSystem::IPreSaveHook {
    int runs = 0;
    std::function<void()> action;
    void Execute() override {
        // Counted before the action runs, so a hook that throws still counts as run.
        ++runs;
        if (action) action();
    }
};

struct Fixture {
    // Must be declared before the container, because members are built in this order and the
    // container receives this pointer.
    std::shared_ptr<MemoryRepository> repo = std::make_shared<MemoryRepository>();
    DataContainer container{ShapeSettings(), repo};
};

TEST(DataContainer, GetReturnsOneInstancePerClassAndAsksTheRepositoryOnce) {
    Fixture f;
    auto a = f.container.Get<TestMeta>();
    auto b = f.container.Get<TestMeta>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(f.repo->existsCalls, 1);
    // No stored copy: the first Get already stores the default-filled object.
    EXPECT_EQ(f.repo->createCalls, 1);
    EXPECT_EQ(f.repo->stored.count("TestMeta"), 1u);
    EXPECT_NE(f.container.Get<TestInventory>(), nullptr);
    EXPECT_EQ(f.container.Get<TestInventory>()->inventoryItems.at("wallet").at("Coins"), 0);
}

TEST(DataContainer, AStoredCopyWinsOverTheNewObject) {
    Fixture f;
    // The values differ from those of a new object or are easy to tell apart, and createCalls
    // stays 0, so the stored copy was not overwritten by defaults.
    f.repo->stored["TestRateUs"] = R"({"$type": "SaveSystemTests.TestRateUs, drillship.tests", "shownCount": 9,
        "isRateUsEnabled": false})";
    auto rate = f.container.Get<TestRateUs>();
    EXPECT_EQ(rate->shownCount, 9);
    EXPECT_FALSE(rate->isRateUsEnabled);
    EXPECT_EQ(f.repo->loadCalls, 1);
    EXPECT_EQ(f.repo->createCalls, 0);
}

TEST(DataContainer, SaveWritesEveryObjectInRegistrationOrderAndChangesInPlace) {
    Fixture f;
    f.container.Get<TestPlayer>()->level = 3;
    f.container.Get<TestMeta>();
    f.container.Get<TestAnalytics>();
    f.repo->saved.clear();
    EXPECT_TRUE(f.container.Save());
    // Sorted by name, TestAnalytics would come first, so this order can come just from the order
    // of the Get calls.
    EXPECT_EQ(f.repo->saved, (std::vector<std::string>{"TestPlayer", "TestMeta", "TestAnalytics"}));
    EXPECT_NE(f.repo->stored["TestPlayer"].find("\"level\": 3"), std::string::npos);
}

TEST(DataContainer, HooksRunOnceAcrossTwoSavesAndBothSavesWriteEverything) {
    Fixture f;
    f.container.Get<TestTimers>();
    auto hook = std::make_shared<CountingHook>();
    f.container.AddHook(hook);
    f.repo->saved.clear();
    f.container.Save();
    f.container.Save();
    // The first Save empties the hook list, so a hook that is needed again has to be added again.
    EXPECT_EQ(hook->runs, 1);
    EXPECT_EQ(f.container.HookCount(), 0u);
    EXPECT_EQ(f.repo->saved, (std::vector<std::string>{"TestTimers", "TestTimers"}));

    // An empty registry: hooks still run, nothing is written.
    Fixture empty;
    auto other = std::make_shared<CountingHook>();
    empty.container.AddHook(other);
    EXPECT_TRUE(empty.container.Save());
    EXPECT_EQ(other->runs, 1);
    EXPECT_TRUE(empty.repo->saved.empty());
}

TEST(DataContainer, HookListRefusesDuplicatesAndUnknownRemovals) {
    LogCapture log("SaveSystem");
    Fixture f;
    auto hook = std::make_shared<CountingHook>();
    f.container.AddHook(hook);
    f.container.AddHook(hook);
    EXPECT_EQ(f.container.HookCount(), 1u);
    ASSERT_EQ(log.Errors(), std::vector<std::string>{"Try to add hook, which already added!"});
    f.container.RemoveHook(hook);
    EXPECT_EQ(f.container.HookCount(), 0u);
    f.container.RemoveHook(hook);
    EXPECT_EQ(log.Errors().back(), "Try to remove hook, which no added!");

    // Through the hooks manager, and a hook whose owner went away is skipped.
    SaveSystem::PreSaveHooksManager manager(std::shared_ptr<DataContainer>(&f.container, [](DataContainer*) {}));
    auto gone = std::make_shared<CountingHook>();
    manager.AddHook(gone);
    manager.AddHook(hook);
    gone.reset();
    f.container.Save();
    // One run in total: the earlier add was taken back by RemoveHook before any save.
    EXPECT_EQ(hook->runs, 1);
}

TEST(DataContainer, OneFailingObjectOrHookDoesNotStopTheOthers) {
    LogCapture log("SaveSystem");
    Fixture f;
    f.container.Get<TestPlayer>();
    // Set after Get has returned, because Get already stores a new object and would meet the NaN
    // itself. The same holds for failingSaves below.
    f.container.Get<TestMeta>()->nextUpdateTime = std::nan("");  // refused by the writer
    f.container.Get<TestRateUs>();
    f.container.Get<TestTimers>();
    f.repo->failingSaves.insert("TestRateUs");
    auto broken = std::make_shared<CountingHook>();
    broken->action = [] { throw std::runtime_error("hook broke"); };
    auto after = std::make_shared<CountingHook>();
    f.container.AddHook(broken);
    f.container.AddHook(after);
    f.repo->saved.clear();

    // One failure is enough for a false result, even though two of the four objects are written.
    EXPECT_FALSE(f.container.Save());
    EXPECT_EQ(after->runs, 1);
    EXPECT_EQ(f.repo->saved, (std::vector<std::string>{"TestPlayer", "TestTimers"}));
    // The order of the errors follows the order of work: the hook first, then the two objects as
    // they were registered.
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_NE(log.Errors()[0].find("hook broke"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("Cannot save TestMeta"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("/nextUpdateTime"), std::string::npos);
    EXPECT_NE(log.Errors()[2].find("Cannot save TestRateUs: disk full"), std::string::npos);
}

}  // namespace
}  // namespace SaveSystemTests
