/*
 * Drives a repository and its containers against a real temporary folder and checks what ends up
 * on disk and what a later container reads back. Most tests build a Disk, get records from a
 * container, change them in memory, save, and then open another container on the same repository
 * in place of a restart. Faults are switched on through the file system object that the test
 * shares with the repository. The repository's clock is fixed, so the names of files set aside can
 * be written out in full.
 */
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/GroupCommit.h"
#include "platform/engine/Application.h"
#include "tests/packages/savesystem/SaveTestSupport.h"

#include <set>

namespace SaveSystemTests {
namespace {

using SaveSystem::DataContainer;
using SaveSystem::FileDataRepository;

// The real disk, with a disk that refuses to write some records and one that refuses
// renames.
class FaultyFileSystem : public SaveSystem::DiskFileSystem {
public:
    // Holds final record names such as "TestTimers.sav", although the refused write is the one to
    // the temporary name.
    std::set<std::string> refuseWrites;
    bool refuseMoves = false;

    // The half-written content goes to the very path the caller asked for, so a caller that does
    // not clean up after a failed write leaves a file that Files() will list.
    bool WriteDurable(const std::string& path, std::string_view bytes, std::string& error) override {
        const std::string name = fs::path(path).filename().string();
        // Cuts the temporary suffix off before the lookup: "TestTimers.sav.next" is looked up as
        // "TestTimers.sav". A name without the suffix makes rfind return npos, and substr then
        // keeps the whole name.
        if (refuseWrites.count(name.substr(0, name.rfind(SaveSystem::GroupCommit::TempSuffix)))) {
            // What a full disk leaves: part of the new content.
            WriteText(path, std::string(bytes.substr(0, bytes.size() / 2)));
            error = "no space left on device";
            return false;
        }
        return DiskFileSystem::WriteDurable(path, bytes, error);
    }
    // A refused move leaves the source file where it is, with its bytes unchanged.
    bool MoveAside(const std::string& from, const std::string& to, std::string& error) override {
        if (refuseMoves) {
            error = "cannot move aside: read-only";
            return false;
        }
        return DiskFileSystem::MoveAside(from, to, error);
    }
};

// Members are built in the order they are declared: saves needs dir, and repo needs both saves and
// files. They are destroyed in reverse, so this object gives up its repository before the
// temporary folder goes.
struct Disk {
    TempDir dir;
    fs::path saves = dir.Path() / "Saves";
    // Kept here as well as handed to the repository, so a test can change the faults after records
    // have been loaded.
    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
    std::shared_ptr<FileDataRepository> repo;
    Disk() {
        repo = std::make_shared<FileDataRepository>(ShapeSettings(), saves.string(), files);
        repo->SetUtcClock([] { return std::string("20261230T070000Z"); });
    }
    DataContainer NewContainer() { return DataContainer(ShapeSettings(), repo); }
    // Sorted because directory iteration has no fixed order. A missing folder gives an empty list
    // instead of an exception.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (fs::exists(saves))
            for (const auto& e : fs::directory_iterator(saves)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The repository gets no folder here, so it has to derive "Saves" from the persistent data path,
// which must be set before it is built. The inner block ends container and repository before that
// global path is put back.
TEST(FileDataRepository, FirstStartCreatesTheSavesFolderAndOneFilePerClass) {
    TempDir dir;
    const auto before = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.Path().string());
    {
        auto repo = std::make_shared<FileDataRepository>(ShapeSettings());
        DataContainer container(ShapeSettings(), repo);
        container.Get<TestInventory>();
        container.Get<TestPlayer>();
        // The files exist before the first Save, once the writer is through.
        container.WaitForSaves();
        EXPECT_TRUE(fs::exists(dir.Path() / "Saves" / "TestInventory.sav"));
        EXPECT_TRUE(fs::exists(dir.Path() / "Saves" / "TestPlayer.sav"));
        // Checks the content too: the file has to hold the default data of a new inventory, not
        // just exist.
        EXPECT_NE(ReadText(dir.Path() / "Saves" / "TestInventory.sav").find("\"Coins\": 0.0"), std::string::npos);
    }
    engine::Application::SetPersistentDataPath(before);
}

// The first container ends before the second one loads, so the planets can't come from its memory.
// A single file after two saves shows that the second replaced the first and that no temporary
// file stayed behind.
TEST(FileDataRepository, StateSurvivesARestartAndEachSaveReplacesTheFile) {
    Disk disk;
    {
        auto c = disk.NewContainer();
        c.Get<TestMeta>()->openedPlanets = {"earth"};
        c.Save();
        c.Get<TestMeta>()->openedPlanets.push_back("mars");
        c.Save();
    }
    auto c = disk.NewContainer();
    EXPECT_EQ(c.Get<TestMeta>()->openedPlanets, (std::vector<std::string>{"earth", "mars"}));
    EXPECT_EQ(disk.Files(), std::vector<std::string>{"TestMeta.sav"});
}

TEST(FileDataRepository, AnUnreadableFileIsMovedAsideWithItsBytesAndTheGameGoesOnWithDefaults) {
    // The level is 12 so that the truncated row can be told apart from defaults: a reader that
    // kept part of the record could show 12 where 0 is expected.
    const std::string valid = ToText([] {
        TestPlayer p;
        p.level = 12;
        return p;
    }());
    struct Row {
        const char* name;
        std::string bytes;
    };
    // The binary row passes its length because it starts with a zero byte, where a plain C string
    // would end and turn the row into a second empty one.
    const Row rows[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"not JSON", "PLAYER level=12"},
        {"binary", std::string("\x00\x9f\xff\x01", 4)},
        {"wrong types", R"({"$type": "SaveSystemTests.TestPlayer, drillship.tests", "level": "twelve"})"},
        {"NaN", R"({"$type": "SaveSystemTests.TestPlayer, drillship.tests", "lastLevelProgress": NaN})"},
        {"null document", "null"},
        {"another class", R"({"$type": "SaveSystemTests.TestMeta, drillship.tests"})"},
        {"unregistered nested type",
         R"({"booleanFields": {"fields": {"a": {"$type": "System.IO.File, mscorlib", "Value": true}}}})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row: the clock stands still, so a second file set aside in the
        // same folder would get a "-1" name and the path checked below would be wrong.
        Disk disk;
        fs::create_directories(disk.saves);
        WriteText(disk.saves / "TestPlayer.sav", row.bytes);
        // Has to exist before the load, since the error expected below is logged while the record
        // is read.
        LogCapture log("SaveSystem");
        auto c = disk.NewContainer();
        auto player = c.Get<TestPlayer>();
        ASSERT_TRUE(player);
        EXPECT_EQ(player->level, 0);
        const fs::path aside = disk.saves / "TestPlayer.sav.corrupt-20261230T070000Z";
        EXPECT_EQ(ReadText(aside), row.bytes);
        // The load is expected to leave the old name free; the Save further down fills it again.
        EXPECT_FALSE(fs::exists(disk.saves / "TestPlayer.sav"));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("TestPlayer"), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find("moved aside as TestPlayer.sav.corrupt-20261230T070000Z"), std::string::npos)
            << log.Errors()[0];

        // Playing on writes a clean file and leaves the set-aside bytes alone.
        player->level = 1;
        EXPECT_TRUE(c.Save());
        EXPECT_EQ(ReadText(aside), row.bytes);
        EXPECT_EQ(disk.NewContainer().Get<TestPlayer>()->level, 1);
    }
}

// The first file is moved away, so writing "second" creates a new TestMeta.sav. Both moves carry
// the same time stamp, and the "-1" suffix keeps the second from replacing the first.
TEST(FileDataRepository, ASecondCorruptFileInTheSameSecondGetsItsOwnName) {
    Disk disk;
    fs::create_directories(disk.saves);
    WriteText(disk.saves / "TestMeta.sav", "first");
    disk.NewContainer().Get<TestMeta>();
    WriteText(disk.saves / "TestMeta.sav", "second");
    disk.NewContainer().Get<TestMeta>();
    EXPECT_EQ(ReadText(disk.saves / "TestMeta.sav.corrupt-20261230T070000Z"), "first");
    EXPECT_EQ(ReadText(disk.saves / "TestMeta.sav.corrupt-20261230T070000Z-1"), "second");
}

// One blocked record must not hold back the others: TestRateUs reaches the disk in the same Save
// that returns false because of TestMeta. The player goes on with defaults while the damaged bytes
// stay in place.
TEST(FileDataRepository, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    Disk disk;
    fs::create_directories(disk.saves);
    WriteText(disk.saves / "TestMeta.sav", "{ broken");
    disk.files->refuseMoves = true;
    LogCapture log("SaveSystem");
    auto c = disk.NewContainer();
    EXPECT_TRUE(c.Get<TestMeta>()->openedPlanets.empty());
    c.Get<TestRateUs>()->shownCount = 5;
    EXPECT_FALSE(c.Save());
    EXPECT_EQ(ReadText(disk.saves / "TestMeta.sav"), "{ broken");
    EXPECT_NE(ReadText(disk.saves / "TestRateUs.sav").find("\"shownCount\": 5"), std::string::npos);
    // Asserted before indexing. Error 0 comes from loading TestMeta, and at least one more has to
    // follow it.
    ASSERT_GE(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("will not be overwritten"), std::string::npos) << log.Errors()[0];
}

// Records saved together succeed or fail together. The first block puts both files on disk, so the
// later failure has old content to preserve.
TEST(FileDataRepository, ARecordThatCannotBeWrittenLeavesEveryRecordOfThatSaveAsItWas) {
    Disk disk;
    std::string oldRateUs, oldTimers;
    {
        auto c = disk.NewContainer();
        c.Get<TestRateUs>()->shownCount = 9;
        c.Get<TestTimers>();
        ASSERT_TRUE(c.Save());
        oldRateUs = ReadText(disk.saves / "TestRateUs.sav");
        oldTimers = ReadText(disk.saves / "TestTimers.sav");
    }
    LogCapture log("SaveSystem");
    auto c = disk.NewContainer();
    c.Get<TestRateUs>()->shownCount = 10;
    c.Get<TestTimers>()->timers.insert_or_assign("t", WaitRecord{});
    disk.files->refuseWrites.insert("TestTimers.sav");
    EXPECT_FALSE(c.Save());
    EXPECT_EQ(ReadText(disk.saves / "TestRateUs.sav"), oldRateUs) << "written before the failing one, yet kept";
    EXPECT_EQ(ReadText(disk.saves / "TestTimers.sav"), oldTimers);
    // The refused write left half of a temporary file for TestTimers, and it has to be gone as
    // well.
    EXPECT_EQ(disk.Files(), (std::vector<std::string>{"TestRateUs.sav", "TestTimers.sav"})) << "no leftovers";
    ASSERT_EQ(log.Errors().size(), 1u);
    // The message names both records although one write was refused, because neither of them was
    // saved.
    EXPECT_NE(log.Errors()[0].find("Cannot save TestRateUs, TestTimers: no space left on device"), std::string::npos)
        << log.Errors()[0];

    // Nothing is changed between the two saves, so the retry works only if the failed Save left
    // the records still due for writing.
    disk.files->refuseWrites.clear();
    EXPECT_TRUE(c.Save());
    EXPECT_EQ(disk.NewContainer().Get<TestRateUs>()->shownCount, 10);
}

TEST(FileDataRepository, SaveRecreatesAMissingFolder) {
    Disk disk;
    auto c = disk.NewContainer();
    c.Get<TestAnalytics>()->startLevelTime = 77;
    // The folder goes away after the record was fetched, so Save can't rely on an earlier creation
    // of it.
    fs::remove_all(disk.saves);
    EXPECT_TRUE(c.Save());
    EXPECT_EQ(disk.NewContainer().Get<TestAnalytics>()->startLevelTime, 77);
}

}  // namespace
}  // namespace SaveSystemTests
