/*
 * Stores each saved object in a file named after its container name. Saving serialises the object
 * to text and then writes it atomically; loading resets the passed object to defaults, reads the
 * text and builds a new object from it. A file that cannot be read or parsed is renamed out of the
 * way, or its path is barred from later saves if the rename fails. Failures leave as exceptions,
 * which DataContainer logs while loading.
 */
#include "packages/savesystem/FileDataRepository.h"

#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "platform/core/Clock.h"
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
    // Fixed width with the year first, so names sort by time. The 16 characters and the terminator
    // fit in the 32-byte buffer.
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

FileDataRepository::FileDataRepository(std::shared_ptr<ISerializerSettingsProvider> settings)
    : FileDataRepository(std::move(settings), {}, std::make_shared<DiskFileSystem>()) {}

FileDataRepository::FileDataRepository(std::shared_ptr<ISerializerSettingsProvider> settings, std::string saveLocation,
                                       std::shared_ptr<IFileSystem> fileSystem)
    : _settings(std::move(settings)), _saveLocation(std::move(saveLocation)),
      _fileSystem(fileSystem ? std::move(fileSystem) : std::make_shared<DiskFileSystem>()), _utcStamp(UtcStampNow) {
    if (!_settings) throw std::invalid_argument("FileDataRepository needs serializer settings");
}

std::string FileDataRepository::SaveLocation() const {
    // Without a given location the engine is asked on each call, so its data path is not needed at
    // construction.
    if (!_saveLocation.empty()) return _saveLocation;
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / SaveFolderName).string();
}

std::string FileDataRepository::FilePath(const SaveableBase& saveable) const {
    return (std::filesystem::path(SaveLocation()) / (SaveableExtensions::GetContainerName(saveable) + FileExtension))
        .string();
}

bool FileDataRepository::IsSaveableExists(const SaveableBase& saveable) {
    return _fileSystem->Exists(FilePath(saveable));
}

void FileDataRepository::Save(const SaveableBase& saveable) {
    const std::string path = FilePath(saveable);
    // SetAside fills this set. Checked before any work, so the unreadable file keeps its contents
    // for possible recovery.
    if (_untouchable.count(path))
        throw std::runtime_error(path + " is kept as it was: it could not be read nor moved aside");
    // Serialised before the file is touched, so a value that cannot be saved leaves it whole.
    const std::string text = SaveableExtensions::SerializeData(saveable, *_settings);
    std::string error;
    if (!_fileSystem->WriteAtomic(path, text, error)) throw std::runtime_error("cannot write " + path + ": " + error);
}

void FileDataRepository::Create(SaveableBase& saveable) {
    // Defaults first: the object is usable even when the disk refuses the write.
    saveable.InitDefaultData();
    Save(saveable);
}

std::shared_ptr<SaveableBase> FileDataRepository::Load(SaveableBase& saveable) {
    const std::string path = FilePath(saveable);
    // Done before the first step that can fail: DataContainer keeps using this object when Load
    // throws.
    saveable.InitDefaultData();
    std::string text;
    std::string error;
    // SetAside always throws, so an empty or partly read text never reaches the parser.
    if (!_fileSystem->ReadAll(path, text, error)) SetAside(path, error);
    try {
        auto object = SaveableExtensions::DeserializeData(text, saveable, *_settings);
        auto typed = std::dynamic_pointer_cast<SaveableBase>(object);
        // Caught just below, so a file that yields the wrong kind of object is set aside like one
        // that does not parse.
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
    // Tries the plain name, then "-1", "-2" and so on up to "-999", so two bad files within the
    // same second keep separate names. If all are taken, DiskFileSystem's MoveAside refuses and
    // the path is barred below.
    for (int n = 1; _fileSystem->Exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    if (_fileSystem->MoveAside(path, aside, error))
        throw std::runtime_error(path + " is unreadable (" + reason + "); moved aside as " +
                                 std::filesystem::path(aside).filename().string());
    // Recorded before the throw, because the caller goes on with defaults and its next save would
    // otherwise replace the file.
    _untouchable.insert(path);
    throw std::runtime_error(path + " is unreadable (" + reason + ") and " + error + "; it will not be overwritten");
}

}  // namespace SaveSystem
