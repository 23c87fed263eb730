#pragma once

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ProfileTests {

/// The file repository, noting the file of every first write and every save in order.
class RecordingRepository : public SaveSystem::IDataRepository {
public:
    explicit RecordingRepository(std::shared_ptr<SaveSystem::FileDataRepository> files) : _files(std::move(files)) {}
    void Save(const SaveSystem::SaveableBase& s) override {
        saved.push_back(Name(s));
        _files->Save(s);
    }
    bool IsSaveableExists(const SaveSystem::SaveableBase& s) override { return _files->IsSaveableExists(s); }
    std::shared_ptr<SaveSystem::SaveableBase> Load(SaveSystem::SaveableBase& s) override { return _files->Load(s); }
    void Create(SaveSystem::SaveableBase& s) override {
        created.push_back(Name(s));
        _files->Create(s);
    }
    std::vector<SaveSystem::SaveFailure> SaveAll(const std::vector<const SaveSystem::SaveableBase*>& all) override {
        for (const auto* s : all) saved.push_back(Name(*s));
        return _files->SaveAll(all);
    }
    bool WaitForWrites() override { return _files->WaitForWrites(); }
    std::vector<std::string> created;
    std::vector<std::string> saved;

private:
    std::string Name(const SaveSystem::SaveableBase& s) const {
        return std::filesystem::path(_files->FilePath(s)).filename().string();
    }
    std::shared_ptr<SaveSystem::FileDataRepository> _files;
};

/// A game profile over a save folder of its own and a clock the test sets. `Restart`
/// saves, then builds everything again from the files, like a new run of the game.
class ProfileWorld {
public:
    ProfileWorld() { Start(); }

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<SaveSystem::DataContainer> container;
    std::shared_ptr<RecordingRepository> repository;
    int32_t now = 1767000000;

    /// `save` false: quits without the final save (a crash, or files changed meanwhile).
    void Restart(bool save = true) {
        if (save) container->Save();
        // What was handed to the writer is on the disk before the next start reads it.
        container->WaitForSaves();
        profile.reset();
        Start();
    }
    std::filesystem::path SaveFolder() const { return _dir.Path() / "Saves"; }

private:
    void Start() {
        auto settings = std::make_shared<SaveSystem::SerializerSettingsProvider>();
        repository = std::make_shared<RecordingRepository>(std::make_shared<SaveSystem::FileDataRepository>(
            settings, SaveFolder().string(), std::make_shared<SaveSystem::DiskFileSystem>()));
        container = std::make_shared<SaveSystem::DataContainer>(settings, repository);
        profile = std::make_shared<Infrastructure::UserProfile::ExtendedUserProfile>(container, [this] { return now; });
        // The records a start creates are written off this thread; the tests read them.
        container->WaitForSaves();
    }

    Tests::TempDir _dir;
};

}  // namespace ProfileTests
