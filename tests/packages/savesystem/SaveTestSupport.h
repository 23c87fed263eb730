/*
 * Turns test objects into save text and back. ToText and FromText each build their own settings
 * from the same RegisterShapes list, so both directions know the same types.
 */
#pragma once

#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "tests/packages/savesystem/Shapes/ShapeSaveables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SaveSystemTests {

namespace fs = std::filesystem;

using Tests::LogCapture;
using Tests::ReadText;
using Tests::TempDir;
using Tests::WriteText;

inline std::shared_ptr<SaveSystem::SerializerSettingsProvider> ShapeSettings() {
    return std::make_shared<SaveSystem::SerializerSettingsProvider>(RegisterShapes);
}

inline std::string ToText(const SaveSystem::ISerializable& object) {
    auto settings = ShapeSettings();
    return SaveSystem::SaveableExtensions::SerializeData(object, *settings);
}

// T must be default-constructible, since an empty T is passed along with the text. The result is
// null when the object read back is not a T.
template <class T>
std::shared_ptr<T> FromText(const std::string& text) {
    auto settings = ShapeSettings();
    T like;
    return std::dynamic_pointer_cast<T>(SaveSystem::SaveableExtensions::DeserializeData(text, like, *settings));
}

}  // namespace SaveSystemTests
