#pragma once

#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "packages/userprofile/UserProfile.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace UserProfileTests {

namespace fs = std::filesystem;

/// A clean folder per test, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (auto& c : name)
            if (c == '/') c = '_';
        path = fs::temp_directory_path() / ("drill-profile-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// The real disk, remembering the file names written, in order.
class RecordingFileSystem : public SaveSystem::DiskFileSystem {
public:
    std::vector<std::string> written;
    bool WriteAtomic(const std::string& path, std::string_view bytes, std::string& error) override {
        written.push_back(fs::path(path).filename().string());
        return DiskFileSystem::WriteAtomic(path, bytes, error);
    }
};

/// Collects the error lines of the profile and save channels for the life of the object.
struct LogCapture {
    std::vector<std::string> errors;
    core::LogSink previous;
    LogCapture() {
        core::EnableLogChannels("UserProfile,SaveSystem");
        previous = core::SetLogSink([this](core::LogLevel level, std::string_view, std::string_view text) {
            if (level == core::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() {
        core::SetLogSink(previous);
        core::EnableLogChannels("");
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

    fs::path Saves() const { return dir.path / "Saves"; }
    fs::path File(const std::string& name) const { return Saves() / name; }

    void Start() {
        profile.reset();
        auto settings = std::make_shared<SaveSystem::SerializerSettingsProvider>();
        auto repository = std::make_shared<SaveSystem::FileDataRepository>(settings, Saves().string(), files);
        container = std::make_shared<SaveSystem::DataContainer>(settings, repository);
        profile = std::make_shared<userprofile::UserProfile>(container, [this] { return now; });
    }

    /// The object as it would be written.
    std::string Text(const SaveSystem::ISerializable& object) {
        return SaveSystem::SaveableExtensions::SerializeData(object, container->SettingsProvider());
    }
};

}  // namespace UserProfileTests
