#pragma once

#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "platform/core/Log.h"
#include "tests/packages/savesystem/Shapes/ShapeSaveables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace SaveSystemTests {

namespace fs = std::filesystem;

/// A clean folder per test, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (auto& c : name)
            if (c == '/') c = '_';
        path = fs::temp_directory_path() / ("drill-save-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

/// Collects the save system's log lines for the life of the object.
struct LogCapture {
    std::vector<std::string> errors;
    core::LogSink previous;
    LogCapture() {
        core::EnableLogChannels("SaveSystem");
        previous = core::SetLogSink([this](core::LogLevel level, std::string_view, std::string_view text) {
            if (level == core::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() {
        core::SetLogSink(previous);
        core::EnableLogChannels("");
    }
};

inline std::shared_ptr<SaveSystem::SerializerSettingsProvider> ShapeSettings() {
    return std::make_shared<SaveSystem::SerializerSettingsProvider>(RegisterShapes);
}

inline std::string ToText(const SaveSystem::ISerializable& object) {
    auto settings = ShapeSettings();
    return SaveSystem::SaveableExtensions::SerializeData(object, *settings);
}

template <class T>
std::shared_ptr<T> FromText(const std::string& text) {
    auto settings = ShapeSettings();
    T like;
    return std::dynamic_pointer_cast<T>(SaveSystem::SaveableExtensions::DeserializeData(text, like, *settings));
}

inline std::string ReadText(const fs::path& path) {
    std::string out;
    std::string error;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

inline void WriteText(const fs::path& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace SaveSystemTests
