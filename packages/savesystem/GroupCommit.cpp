/*
 * Writes a group of records in two phases and repairs the folder after a stop. The two public
 * methods share no memory, only what lies on the disk: Write leaves temporaries and a journal, and
 * Recover decides from these what to do. Write calls Recover itself when it finds a journal, so
 * two groups never overlap in one folder. The helpers above them format, parse and check the
 * journal text.
 */
#include "packages/savesystem/GroupCommit.h"

#include <cstdint>
#include <filesystem>
#include <sstream>

namespace SaveSystem {

namespace {

constexpr const char* kJournalHeader = "drillship save group 1";
constexpr const char* kJournalEnd = "end";

struct Entry {
    std::string name;
    std::size_t size = 0;
    std::uint64_t checksum = 0;
};

std::string Join(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction would wrap for a shorter text: "a" against
    // ".next" would give 1 - 5 in an unsigned type.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// FNV-1a: tells a whole ".next" file from a torn one; nobody forges these.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // Unsigned, so that a byte such as 0x80 changes only the low eight bits and is not
    // sign-extended over the whole hash.
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A record's name must stay inside the save folder, whatever the journal says.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// One line per record: size in decimal, checksum in hex, then the name. The name stands last so
// that it may contain spaces.
std::string JournalText(const SaveGroup& group) {
    std::ostringstream text;
    text << kJournalHeader << '\n';
    for (const auto& file : group.files)
        text << file.bytes.size() << ' ' << std::hex << Checksum(file.bytes) << std::dec << ' ' << file.name << '\n';
    text << kJournalEnd << '\n';
    return text.str();
}

// Only the end line makes a journal valid, so a text cut off after a complete record line is still
// refused. On false, `entries` may hold the records parsed so far.
bool ParseJournal(const std::string& text, std::vector<Entry>& entries) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kJournalHeader) return false;
    while (std::getline(lines, line)) {
        if (line == kJournalEnd) return true;
        std::istringstream fields(line);
        Entry entry;
        if (!(fields >> entry.size >> std::hex >> entry.checksum)) return false;
        // Drops the single space after the checksum; the rest of the line is the name.
        fields.get();
        std::getline(fields, entry.name);
        if (!IsPlainName(entry.name)) return false;
        entries.push_back(std::move(entry));
    }
    return false;
}

}  // namespace

bool GroupCommit::Write(IFileSystem& files, const SaveGroup& group, std::string& error, const StepHook& afterStep) {
    int step = 0;
    const auto stepDone = [&] {
        if (afterStep) afterStep(++step);
    };
    const std::string& folder = group.folder;
    const std::string journal = Join(folder, JournalName);
    // A group that stopped after its journal is finished before another one begins.
    if (files.Exists(journal)) {
        Recover(files, folder);
        // Recover's result is not needed here: a journal that is still there means it could not
        // complete the group, and its temporaries must not be overwritten.
        if (files.Exists(journal)) {
            error = "an earlier save could not be finished";
            return false;
        }
    }
    if (group.files.empty()) return true;
    if (!files.CreateFolders(folder, error)) return false;

    std::vector<std::string> temps;
    const std::string journalTemp = journal + TempSuffix;
    // Removal errors go to `ignored` so that `error` keeps the first failure. What stays behind is
    // swept by a later Recover.
    const auto undo = [&] {
        std::string ignored;
        for (const auto& temp : temps) files.Remove(temp, ignored);
        files.Remove(journalTemp, ignored);
    };
    for (const auto& file : group.files) {
        // Listed before the write, so undo also removes a half-written file.
        temps.push_back(Join(folder, file.name + TempSuffix));
        if (!files.WriteDurable(temps.back(), file.bytes, error)) {
            undo();
            return false;
        }
        stepDone();
    }
    // The ".next" names reach the disk before the journal that points at them.
    if (!files.SyncFolder(folder, error) || !files.WriteDurable(journalTemp, JournalText(group), error) ||
        !files.Replace(journalTemp, journal, error)) {
        undo();
        return false;
    }
    // From here on the group is written: whatever stops it, Recover finishes it.
    if (!files.SyncFolder(folder, error)) return false;
    stepDone();
    for (std::size_t i = 0; i < group.files.size(); ++i) {
        if (!files.Replace(temps[i], Join(folder, group.files[i].name), error)) return false;
        stepDone();
    }
    // The renames must be on the disk before the journal goes, or a crash could leave old records
    // with nothing to finish them.
    if (!files.SyncFolder(folder, error) || !files.Remove(journal, error)) return false;
    std::string ignored;
    // A failure here is harmless to the records: if the journal reappears, Recover finds no
    // temporaries for it and just removes it.
    files.SyncFolder(folder, ignored);
    stepDone();
    return true;
}

GroupCommit::Recovery GroupCommit::Recover(IFileSystem& files, const std::string& folder) {
    Recovery recovery;
    const std::string journal = Join(folder, JournalName);
    std::string error;
    bool changed = false;
    if (files.Exists(journal)) {
        std::string text;
        std::vector<Entry> entries;
        if (files.ReadAll(journal, text, error) && ParseJournal(text, entries)) {
            // Set before any rename, so a journal whose temporaries are all gone reports
            // RolledForward with 0 records.
            recovery.outcome = Recovery::Outcome::RolledForward;
            for (const auto& entry : entries) {
                const std::string temp = Join(folder, entry.name + TempSuffix);
                // Gone: renamed before the stop.
                if (!files.Exists(temp)) continue;
                std::string bytes;
                if (!files.ReadAll(temp, bytes, error) || bytes.size() != entry.size ||
                    Checksum(bytes) != entry.checksum) {
                    recovery.problems.push_back(entry.name + " of the interrupted save is damaged; it stays as it was");
                    continue;
                }
                if (!files.Replace(temp, Join(folder, entry.name), error)) {
                    // The journal stays, so a later try finishes the group.
                    recovery.problems.push_back(error);
                    // Returning here also skips the sweep below, which would delete the
                    // temporaries still to be renamed.
                    return recovery;
                }
                changed = true;
                ++recovery.records;
            }
            if (changed && !files.SyncFolder(folder, error)) {
                recovery.problems.push_back(error);
                return recovery;
            }
        } else {
            recovery.problems.push_back(
                "the journal of an interrupted save is unreadable; the records stay as they were");
        }
    }
    // Left over: the ".next" files of a group that never reached its journal, damaged ones.
    const std::string journalTemp = std::string(JournalName) + TempSuffix;
    std::size_t removed = 0;
    for (const auto& name : files.List(folder)) {
        if (!EndsWith(name, TempSuffix)) continue;
        if (!files.Remove(Join(folder, name), error)) {
            recovery.problems.push_back(error);
            continue;
        }
        changed = true;
        // The journal's own temporary is no record: two record temporaries and that one count as
        // 2.
        if (name != journalTemp) ++removed;
    }
    // Removed after the temporaries: in the other order, a stop in between would leave damaged
    // ones that look like a rolled back save.
    if (files.Exists(journal)) {
        if (files.Remove(journal, error))
            changed = true;
        else
            recovery.problems.push_back(error);
    }
    if (changed) files.SyncFolder(folder, error);
    // A roll forward keeps its outcome and count: of three records with one damaged, it reports 2
    // and one problem.
    if (recovery.outcome == Recovery::Outcome::Nothing && removed > 0) {
        recovery.outcome = Recovery::Outcome::RolledBack;
        recovery.records = removed;
    }
    return recovery;
}

}  // namespace SaveSystem
