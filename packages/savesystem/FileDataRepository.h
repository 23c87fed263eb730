#pragma once

#include "packages/savesystem/IDataRepository.h"
#include "packages/savesystem/IFileSystem.h"
#include "packages/savesystem/ISerializerSettingsProvider.h"
#include "packages/savesystem/SaveWriter.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace SaveSystem {

/// Stores every saved object as one indented JSON file "<save folder>/<ClassName>.sav".
/// A save is one group (`GroupCommit`): after a crash the folder holds every record of
/// it or none. Objects are read on the calling thread and written by a writer thread of
/// the repository's own, in order. The first use of a save folder finishes or undoes a
/// save that a crash interrupted there. A file that cannot be read or parsed is moved
/// aside as "<ClassName>.sav.corrupt-<UTC time>" and never overwritten.
class FileDataRepository : public IDataRepository {
public:
    static constexpr const char* FileExtension = ".sav";
    static constexpr const char* SaveFolderName = "Saves";

    /// Saves under "<engine::Application::PersistentDataPath()>/Saves", read at each call.
    explicit FileDataRepository(std::shared_ptr<ISerializerSettingsProvider> settings);
    /// Saves under `saveLocation` through `fileSystem` (tests).
    FileDataRepository(std::shared_ptr<ISerializerSettingsProvider> settings, std::string saveLocation,
                       std::shared_ptr<IFileSystem> fileSystem);

    /// Writes the object alone, as a group of one, off this thread. Throws when it cannot
    /// be saved at all (its file is kept as it was, or a value cannot be written).
    void Save(const SaveableBase& saveable) override;
    /// Reads after any write of the file that is still under way.
    bool IsSaveableExists(const SaveableBase& saveable) override;
    /// Throws std::runtime_error when the file is unusable, after moving it aside;
    /// the text says why and where the file went.
    std::shared_ptr<SaveableBase> Load(SaveableBase& saveable) override;
    void Create(SaveableBase& saveable) override;
    std::vector<SaveFailure> SaveAll(const std::vector<const SaveableBase*>& saveables) override;
    bool WaitForWrites() override;

    std::string SaveLocation() const;
    std::string FilePath(const SaveableBase& saveable) const;

    /// The clock of the ".corrupt-<UTC time>" names (tests fix it).
    void SetUtcClock(std::function<std::string()> utcStamp) { _utcStamp = std::move(utcStamp); }

private:
    [[noreturn]] void SetAside(const std::string& path, const std::string& reason);
    // Once per save folder, before anything there is read or written.
    void RecoverOnce(const std::string& folder);

    std::shared_ptr<ISerializerSettingsProvider> _settings;
    std::string _saveLocation;
    std::shared_ptr<IFileSystem> _fileSystem;
    std::function<std::string()> _utcStamp;
    // Files that were unreadable and could not be moved aside: kept as they are.
    std::set<std::string> _untouchable;
    std::string _recoveredFolder;
    // Last: its thread ends, with everything queued written, before the rest goes.
    std::unique_ptr<SaveWriter> _writer;
};

}  // namespace SaveSystem
