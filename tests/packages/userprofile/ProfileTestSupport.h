#pragma once

#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/GroupCommit.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "packages/userprofile/UserProfile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace UserProfileTests {

namespace fs = std::filesystem;

using Tests::LogCapture;
using Tests::ReadText;
using Tests::TempDir;
using Tests::WriteText;

/// The real disk, remembering the records written, in order (as they take their names).
class RecordingFileSystem : public SaveSystem::DiskFileSystem {
public:
    std::vector<std::string> written;
    bool Replace(const std::string& from, const std::string& to, std::string& error) override {
        const std::string name = fs::path(to).filename().string();
        if (name != SaveSystem::GroupCommit::JournalName) written.push_back(name);
        return DiskFileSystem::Replace(from, to, error);
    }
};

/// One data folder and a clock the test moves; `Start` is an application start
/// (a new container and profile over the same folder).
struct ProfileWorld {
    TempDir dir;
    std::int32_t now = 1'000'000;
    std::shared_ptr<RecordingFileSystem> files = std::make_shared<RecordingFileSystem>();
    std::shared_ptr<SaveSystem::DataContainer> container;
    std::shared_ptr<userprofile::UserProfile> profile;

    fs::path Saves() const { return dir.Path() / "Saves"; }
    fs::path File(const std::string& name) const { return Saves() / name; }

    void Start() {
        profile.reset();
        auto settings = std::make_shared<SaveSystem::SerializerSettingsProvider>();
        auto repository = std::make_shared<SaveSystem::FileDataRepository>(settings, Saves().string(), files);
        container = std::make_shared<SaveSystem::DataContainer>(settings, repository);
        profile = std::make_shared<userprofile::UserProfile>(container, [this] { return now; });
        // The records a start creates are written off this thread; the tests read them.
        container->WaitForSaves();
    }

    /// The object as it would be written.
    std::string Text(const SaveSystem::ISerializable& object) {
        return SaveSystem::SaveableExtensions::SerializeData(object, container->SettingsProvider());
    }
};

}  // namespace UserProfileTests
