#pragma once

#include "packages/savesystem/IDataRepository.h"
#include "packages/savesystem/IFileSystem.h"
#include "packages/savesystem/ISerializerSettingsProvider.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace SaveSystem {

/// Stores every saved object as one indented JSON file "<save folder>/<ClassName>.sav".
/// Writes are atomic. A file that cannot be read or parsed is moved aside as
/// "<ClassName>.sav.corrupt-<UTC time>" and never overwritten.
class FileDataRepository : public IDataRepository {
public:
    static constexpr const char* FileExtension = ".sav";
    static constexpr const char* SaveFolderName = "Saves";

    /// Saves under "<engine::Application::PersistentDataPath()>/Saves", read at each call.
    explicit FileDataRepository(std::shared_ptr<ISerializerSettingsProvider> settings);
    /// Saves under `saveLocation` through `fileSystem` (tests).
    FileDataRepository(std::shared_ptr<ISerializerSettingsProvider> settings, std::string saveLocation,
                       std::shared_ptr<IFileSystem> fileSystem);

    void Save(const SaveableBase& saveable) override;
    bool IsSaveableExists(const SaveableBase& saveable) override;
    /// Throws std::runtime_error when the file is unusable, after moving it aside;
    /// the text says why and where the file went.
    std::shared_ptr<SaveableBase> Load(SaveableBase& saveable) override;
    void Create(SaveableBase& saveable) override;

    std::string SaveLocation() const;
    std::string FilePath(const SaveableBase& saveable) const;

    /// The clock of the ".corrupt-<UTC time>" names (tests fix it).
    void SetUtcClock(std::function<std::string()> utcStamp) { _utcStamp = std::move(utcStamp); }

private:
    [[noreturn]] void SetAside(const std::string& path, const std::string& reason);

    std::shared_ptr<ISerializerSettingsProvider> _settings;
    std::string _saveLocation;
    std::shared_ptr<IFileSystem> _fileSystem;
    std::function<std::string()> _utcStamp;
    // Files that were unreadable and could not be moved aside: kept as they are.
    std::set<std::string> _untouchable;
};

}  // namespace SaveSystem
