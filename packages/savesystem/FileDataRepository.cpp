#include "packages/savesystem/FileDataRepository.h"

#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/GroupCommit.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace SaveSystem {

namespace {

std::string UtcStampNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(core::Clock::DeviceNow());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

void Log(core::LogLevel level, const std::string& text) { core::Log(level, DataContainer::LogChannel, text); }

}  // namespace

FileDataRepository::FileDataRepository(std::shared_ptr<ISerializerSettingsProvider> settings)
    : FileDataRepository(std::move(settings), {}, std::make_shared<DiskFileSystem>()) {}

FileDataRepository::FileDataRepository(std::shared_ptr<ISerializerSettingsProvider> settings, std::string saveLocation,
                                       std::shared_ptr<IFileSystem> fileSystem)
    : _settings(std::move(settings)), _saveLocation(std::move(saveLocation)),
      _fileSystem(fileSystem ? std::move(fileSystem) : std::make_shared<DiskFileSystem>()), _utcStamp(UtcStampNow),
      _writer(std::make_unique<SaveWriter>(_fileSystem)) {
    if (!_settings) throw std::invalid_argument("FileDataRepository needs serializer settings");
}

void FileDataRepository::RecoverOnce(const std::string& folder) {
    if (folder == _recoveredFolder) return;
    // Nothing of this repository may still be writing there (tests move the folder).
    _writer->Drain();
    _recoveredFolder = folder;
    const auto recovery = GroupCommit::Recover(*_fileSystem, folder);
    using Outcome = GroupCommit::Recovery::Outcome;
    if (recovery.outcome == Outcome::RolledForward)
        Log(core::LogLevel::Info, "Finished the save that was under way when the game stopped (" +
                                      std::to_string(recovery.records) + " records)");
    else if (recovery.outcome == Outcome::RolledBack)
        Log(core::LogLevel::Info, "Undid the save that was under way when the game stopped (" +
                                      std::to_string(recovery.records) + " records)");
    for (const auto& problem : recovery.problems)
        Log(core::LogLevel::Error, "Interrupted save in " + folder + ": " + problem);
}

std::string FileDataRepository::SaveLocation() const {
    if (!_saveLocation.empty()) return _saveLocation;
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / SaveFolderName).string();
}

std::string FileDataRepository::FilePath(const SaveableBase& saveable) const {
    return (std::filesystem::path(SaveLocation()) / (SaveableExtensions::GetContainerName(saveable) + FileExtension))
        .string();
}

bool FileDataRepository::IsSaveableExists(const SaveableBase& saveable) {
    RecoverOnce(SaveLocation());
    const std::string path = FilePath(saveable);
    _writer->WaitFor(path);
    return _fileSystem->Exists(path);
}

void FileDataRepository::Save(const SaveableBase& saveable) {
    const auto failures = SaveAll({&saveable});
    if (!failures.empty()) throw std::runtime_error(failures.front().error);
}

std::vector<SaveFailure> FileDataRepository::SaveAll(const std::vector<const SaveableBase*>& saveables) {
    const std::string folder = SaveLocation();
    RecoverOnce(folder);
    std::vector<SaveFailure> failures;
    SaveGroup group{folder, {}};
    for (const SaveableBase* saveable : saveables) {
        const std::string path = FilePath(*saveable);
        const std::string name = SaveableExtensions::GetContainerName(*saveable);
        if (_untouchable.count(path)) {
            failures.push_back({name, path + " is kept as it was: it could not be read nor moved aside"});
            continue;
        }
        try {
            // Read here, on the caller's thread: the writer only copies bytes.
            group.files.push_back({name + FileExtension, SaveableExtensions::SerializeData(*saveable, *_settings)});
        } catch (const std::exception& e) {
            failures.push_back({name, e.what()});
        }
    }
    if (!group.files.empty()) _writer->Submit(std::move(group));
    return failures;
}

bool FileDataRepository::WaitForWrites() { return _writer->WaitIdle(); }

void FileDataRepository::Create(SaveableBase& saveable) {
    // Defaults first: the object is usable even when the disk refuses the write.
    saveable.InitDefaultData();
    Save(saveable);
}

std::shared_ptr<SaveableBase> FileDataRepository::Load(SaveableBase& saveable) {
    RecoverOnce(SaveLocation());
    const std::string path = FilePath(saveable);
    _writer->WaitFor(path);
    saveable.InitDefaultData();
    std::string text;
    std::string error;
    if (!_fileSystem->ReadAll(path, text, error)) SetAside(path, error);
    try {
        auto object = SaveableExtensions::DeserializeData(text, saveable, *_settings);
        auto typed = std::dynamic_pointer_cast<SaveableBase>(object);
        if (!typed) throw std::logic_error("not a saveable");
        return typed;
    } catch (const std::exception& e) {
        SetAside(path, e.what());
    }
}

void FileDataRepository::SetAside(const std::string& path, const std::string& reason) {
    const std::string base = path + ".corrupt-" + _utcStamp();
    std::string aside = base;
    std::string error;
    for (int n = 1; _fileSystem->Exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    if (_fileSystem->MoveAside(path, aside, error))
        throw std::runtime_error(path + " is unreadable (" + reason + "); moved aside as " +
                                 std::filesystem::path(aside).filename().string());
    _untouchable.insert(path);
    throw std::runtime_error(path + " is unreadable (" + reason + ") and " + error + "; it will not be overwritten");
}

}  // namespace SaveSystem
