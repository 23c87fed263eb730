/*
 * Runs saves on a disk that dies partway, on one that holds writes back, and over damaged
 * leftovers, then checks what is found afterwards. The first test repeats the same save with the
 * stop one disk change later each time, until a run gets through without a stop. Whether the
 * journal had been renamed into place decides if the next start must show the old values or the
 * new ones. The second test checks thread and order of queued saves, and the third calls the
 * recovery directly on folders it fills by hand.
 */
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/GroupCommit.h"
#include "tests/packages/savesystem/SaveTestSupport.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace SaveSystemTests {
namespace {

using SaveSystem::DataContainer;
using SaveSystem::FileDataRepository;
using SaveSystem::GroupCommit;
using Folder = std::map<std::string, std::string>;

// Comparing two of these maps compares file names and contents at once, so a leftover file fails
// the check just as a wrong byte does. The folder has to exist, or the iterator throws.
Folder ReadFolder(const fs::path& folder) {
    Folder files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadText(entry.path());
    return files;
}

// The real disk until the process "dies" at its n-th change of the disk: that change is
// left half done (a write torn in the middle, a rename or removal not made) and no
// later one happens. Reads go on, as the dead process makes none.
class CrashingFileSystem : public SaveSystem::DiskFileSystem {
public:
    // Counts the changes that still go through: 0 stops at the first one, 2 lets two pass and
    // stops at the third.
    explicit CrashingFileSystem(int changesBeforeCrash) : _left(changesBeforeCrash) {}
    bool crashed = false;
    // The journal reached its name: the save counts as written.
    bool committed = false;

    // Half of the bytes are written just for the change that hits the stop; later writes fail
    // without touching the disk.
    bool WriteDurable(const std::string& path, std::string_view bytes, std::string& error) override {
        if (Down(error)) {
            if (_tearNow) WriteText(path, std::string(bytes.substr(0, bytes.size() / 2)));
            return false;
        }
        return DiskFileSystem::WriteDurable(path, bytes, error);
    }
    // The flag is set after the rename has succeeded. A stop at the journal's own rename therefore
    // counts as not committed, and a stop at the next change counts as committed.
    bool Replace(const std::string& from, const std::string& to, std::string& error) override {
        if (Down(error) || !DiskFileSystem::Replace(from, to, error)) return false;
        if (fs::path(to).filename() == GroupCommit::JournalName) committed = true;
        return true;
    }
    bool MoveAside(const std::string& from, const std::string& to, std::string& error) override {
        return !Down(error) && DiskFileSystem::MoveAside(from, to, error);
    }
    // Removals fail after the stop too, so the dying save can't tidy up its temporary files and
    // the next start has to do it.
    bool Remove(const std::string& path, std::string& error) override {
        return !Down(error) && DiskFileSystem::Remove(path, error);
    }
    bool CreateFolders(const std::string& folder, std::string& error) override {
        return !Down(error) && DiskFileSystem::CreateFolders(folder, error);
    }
    bool SyncFolder(const std::string& folder, std::string& error) override {
        return !Down(error) && DiskFileSystem::SyncFolder(folder, error);
    }

private:
    // Called once per attempted change. With _left at 2, the calls see 2, 1 and 0, and the third
    // one sets crashed and _tearNow. The counter is not touched once crashed is set, and the next
    // call clears _tearNow, so just one write is torn.
    bool Down(std::string& error) {
        _tearNow = !crashed && _left-- == 0;
        if (_tearNow) crashed = true;
        if (crashed) error = "the process died";
        return crashed;
    }
    int _left;
    bool _tearNow = false;
};

struct Values {
    int level;
    std::vector<std::string> planets;
    int shown;
};

// Repository and container are local, so their state in memory is not carried over to the next
// start. The result of Save is left unchecked because this also runs on the crashing disk, where
// failure is expected.
void SaveValues(const fs::path& saves, std::shared_ptr<SaveSystem::IFileSystem> files, const Values& v) {
    auto repo = std::make_shared<FileDataRepository>(ShapeSettings(), saves.string(), std::move(files));
    DataContainer c(ShapeSettings(), repo);
    c.Get<TestPlayer>()->level = v.level;
    c.Get<TestMeta>()->openedPlanets = v.planets;
    c.Get<TestRateUs>()->shownCount = v.shown;
    c.Save();
}

TEST(InterruptedSave, AStopAtAnyChangeOfASaveLeavesTheNextStartTheSaveBeforeOrTheSaveAfter) {
    // The two sets differ in all three records, so a mix of old and new files can't pass for
    // either of them.
    const Values before{1, {"earth"}, 1}, after{2, {"earth", "mars"}, 2};
    TempDir reference;
    // An uninterrupted save into an empty folder gives the bytes that a recovered folder has to
    // match.
    SaveValues(reference.Path() / "Saves", std::make_shared<SaveSystem::DiskFileSystem>(), after);
    const Folder afterFiles = ReadFolder(reference.Path() / "Saves");

    bool wholeSaveWent = false;
    int rolledBack = 0, rolledForward = 0;
    // Ends with the first run whose save needs no more changes than the disk allows. If a save
    // made 15 changes, runs 0 to 14 would stop and run 15 would be the last.
    for (int changes = 0; !wholeSaveWent; ++changes) {
        SCOPED_TRACE("stopped at change " + std::to_string(changes));
        ASSERT_LT(changes, 100) << "the save never went through";
        TempDir dir;
        const fs::path saves = dir.Path() / "Saves";
        SaveValues(saves, std::make_shared<SaveSystem::DiskFileSystem>(), before);
        const Folder beforeFiles = ReadFolder(saves);
        auto crashing = std::make_shared<CrashingFileSystem>(changes);
        SaveValues(saves, crashing, after);
        wholeSaveWent = !crashing->crashed;
        // The increment applies to whichever counter the condition picks. The last run, which does
        // not crash, counts for neither.
        if (crashing->crashed) ++(crashing->committed ? rolledForward : rolledBack);

        LogCapture log("SaveSystem");
        // The next start uses a plain disk, so the recovery itself is not interrupted.
        auto repo = std::make_shared<FileDataRepository>(ShapeSettings(), saves.string(),
                                                         std::make_shared<SaveSystem::DiskFileSystem>());
        DataContainer start(ShapeSettings(), repo);
        const Values& expected = crashing->committed ? after : before;
        EXPECT_EQ(start.Get<TestPlayer>()->level, expected.level);
        EXPECT_EQ(start.Get<TestMeta>()->openedPlanets, expected.planets);
        EXPECT_EQ(start.Get<TestRateUs>()->shownCount, expected.shown);
        // The message is evaluated on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        // Byte for byte one of the two, with nothing left over and nothing set aside.
        EXPECT_EQ(ReadFolder(saves), crashing->committed ? afterFiles : beforeFiles);
    }
    // Three records: their ".next" files and a sync before the journal; the renames, the
    // removal and the syncs after it.
    EXPECT_GE(rolledBack, 6);
    // Without the two lower bounds, a save that made hardly any changes through this file system
    // would end the loop early and pass.
    EXPECT_GE(rolledForward, 6);
}

// The real disk, whose writes wait until the test lets them through.
class GatedFileSystem : public SaveSystem::DiskFileSystem {
public:
    // Bytes are copied because the view handed to WriteDurable need not outlive the call.
    struct Write {
        std::string name;
        std::string bytes;
        std::thread::id thread;
    };

    void Close() {
        std::lock_guard lock(_mutex);
        _open = false;
    }
    // The lock is released before waking the writer, which needs the same mutex to go on.
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }
    // Returns a copy made under the lock, since another thread may be appending.
    std::vector<Write> Writes() {
        std::lock_guard lock(_mutex);
        return _writes;
    }
    // A write is recorded after the gate lets it pass, so Writes() does not show one that is still
    // held. Waiting releases the mutex, which lets Open take it, and the real write runs outside
    // the lock.
    bool WriteDurable(const std::string& path, std::string_view bytes, std::string& error) override {
        {
            std::unique_lock lock(_mutex);
            // Bounded, so a write made on the waiting thread fails the test instead of hanging it.
            _changed.wait_for(lock, std::chrono::seconds(10), [this] { return _open; });
            _writes.push_back({fs::path(path).filename().string(), std::string(bytes), std::this_thread::get_id()});
        }
        return DiskFileSystem::WriteDurable(path, bytes, error);
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = true;
    std::vector<Write> _writes;
};

// A save has to capture the values at the moment StartSave is called: the record is changed again
// while earlier saves still wait at the gate.
TEST(InterruptedSave, SavesAreWrittenOffTheCallersThreadOneAfterTheOtherInOrder) {
    TempDir dir;
    auto files = std::make_shared<GatedFileSystem>();
    auto repo = std::make_shared<FileDataRepository>(ShapeSettings(), (dir.Path() / "Saves").string(), files);
    DataContainer c(ShapeSettings(), repo);
    auto rateUs = c.Get<TestRateUs>();
    // Waits for the files made by the first Get, so their writes can be counted and skipped below.
    ASSERT_TRUE(c.WaitForSaves());
    const std::size_t created = files->Writes().size();

    files->Close();
    for (const int shown : {1, 2, 3}) {
        rateUs->shownCount = shown;
        EXPECT_TRUE(c.StartSave()) << "returns while the disk holds the writes back";
    }
    rateUs->shownCount = 4;  // after the last save: reaches no file
    files->Open();
    ASSERT_TRUE(c.WaitForSaves());

    std::vector<int> written;
    const auto writes = files->Writes();
    for (auto write = writes.begin() + created; write != writes.end(); ++write) {
        EXPECT_NE(write->thread, std::this_thread::get_id()) << write->name;
        // Other files may pass through WriteDurable too; just the temporary file of this record is
        // parsed.
        if (write->name == "TestRateUs.sav.next") written.push_back(FromText<TestRateUs>(write->bytes)->shownCount);
    }
    // Merged saves would give {3}, and saves that read the live object late would give 4.
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FromText<TestRateUs>(ReadText(dir.Path() / "Saves" / "TestRateUs.sav"))->shownCount, 3);
}

struct Leftover {
    const char* name;
    std::string journal;
    std::string next;
};

// Doubt about the leftovers means keeping the old record: a pending file may replace it only when
// the journal is complete and matches.
TEST(InterruptedSave, AStartKeepsTheRecordsWhenWhatAnInterruptedSaveLeftIsDamaged) {
    const std::string whole = "{\"new\": true}";
    // The size is right, 13 bytes, so the checksum is what has to give the mismatch away.
    const std::string journalOf =
        "drillship save group 1\n" + std::to_string(whole.size()) + " 0 TestMeta.sav\nend\n";  // checksum 0: wrong
    const Leftover rows[] = {
        {"a torn record", journalOf, whole},
        {"an unreadable journal", "not a journal", whole},
        {"a journal cut short", "drillship save group 1\n13 1f TestMeta.sav\n", whole},
        {"a journal naming a file outside", "drillship save group 1\n13 1f ../TestMeta.sav\nend\n", whole},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const fs::path saves = dir.Path() / "Saves";
        fs::create_directories(saves);
        WriteText(saves / "TestMeta.sav", "{\"old\": true}");
        // Lies where "../TestMeta.sav" leads from the saves folder, so a recovery that followed
        // that name would change it.
        WriteText(dir.Path() / "TestMeta.sav", "outside");
        WriteText(saves / "TestMeta.sav.next", row.next);
        WriteText(saves / GroupCommit::JournalName, row.journal);

        SaveSystem::DiskFileSystem disk;
        const auto recovery = GroupCommit::Recover(disk, saves.string());
        EXPECT_EQ(recovery.problems.size(), 1u);
        // Both the pending file and the journal have to be gone, so the next start does not meet
        // the same damage again.
        EXPECT_EQ(ReadFolder(saves), (Folder{{"TestMeta.sav", "{\"old\": true}"}}));
        EXPECT_EQ(ReadText(dir.Path() / "TestMeta.sav"), "outside");
    }
}

}  // namespace
}  // namespace SaveSystemTests
