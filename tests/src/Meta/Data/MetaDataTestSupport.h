/*
 * Shared helpers for MetaData tests that locate and read golden files and turn save objects into
 * text and back with default serializer settings.
 */
#pragma once

#include "Meta/Data/MetaData.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace MetaDataTests {

namespace fs = std::filesystem;

inline fs::path GoldenPath(const std::string& name) {
    return fs::path(DRILL_SOURCE_DIR) / "tests/src/Meta/Data/golden" / name;
}

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // EXPECT does not stop the function, so a file that cannot be opened fails the test and still
    // yields a string.
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string ToText(const SaveSystem::ISerializable& object) {
    SaveSystem::SerializerSettingsProvider settings;
    return SaveSystem::SaveableExtensions::SerializeData(object, settings);
}

inline std::shared_ptr<Meta::Data::MetaData> FromText(const std::string& text) {
    SaveSystem::SerializerSettingsProvider settings;
    Meta::Data::MetaData like;
    // The empty MetaData serves as the pattern for the load; the cast gives null if the result is
    // of another type.
    return std::dynamic_pointer_cast<Meta::Data::MetaData>(
        SaveSystem::SaveableExtensions::DeserializeData(text, like, settings));
}

}  // namespace MetaDataTests
