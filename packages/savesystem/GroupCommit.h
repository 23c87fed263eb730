#pragma once

#include "packages/savesystem/IFileSystem.h"
#include "packages/savesystem/SaveGroup.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace SaveSystem {

/// Writes a save group so that a crash at any instant leaves the folder as it was before
/// the group or as it is after it, never some records of each.
///
/// Every record is first written whole and flushed beside its file, as "<name>.next".
/// Then the journal "SaveGroup.journal" names each record with its size and checksum;
/// the moment the journal is on the disk the group counts as written. The ".next" files
/// are then renamed over the records, one atomic rename each, and the journal goes.
/// `Recover`, at a start, completes the renames of a group whose journal is there (roll
/// forward) and removes the ".next" files of one whose journal never was (roll back).
class GroupCommit {
public:
    static constexpr const char* TempSuffix = ".next";
    static constexpr const char* JournalName = "SaveGroup.journal";

    /// Called after each step that changed the disk, counted from 1: each record's
    /// ".next" file, the journal, each rename, the journal's removal (2n + 2 steps for
    /// n records).
    using StepHook = std::function<void(int step)>;

    /// True when the whole group is on the disk. False with `error` set otherwise: before
    /// the journal the records are left as they were; after it (a rename refused) the
    /// journal stays, and the next `Write` or `Recover` finishes the group.
    static bool Write(IFileSystem& files, const SaveGroup& group, std::string& error, const StepHook& afterStep = {});

    struct Recovery {
        enum class Outcome { Nothing, RolledBack, RolledForward };
        Outcome outcome = Outcome::Nothing;
        /// Records renamed into place (forward) or ".next" files removed (back).
        std::size_t records = 0;
        /// What could not be recovered, one text each (a damaged journal or record).
        std::vector<std::string> problems;
    };
    /// Finishes or undoes a group that a crash interrupted in `folder`.
    static Recovery Recover(IFileSystem& files, const std::string& folder);
};

}  // namespace SaveSystem
