// libFuzzer target for the saved-file reader: any bytes either read as a saved class
// or are refused with SaveDataError; what reads must write and read back to the same text.

#include "packages/savesystem/SaveDataError.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "tests/packages/savesystem/Shapes/ShapeSaveables.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

SaveSystem::SerializerSettingsProvider& Settings() {
    static SaveSystem::SerializerSettingsProvider settings(SaveSystemTests::RegisterShapes);
    return settings;
}

template <class T>
void ReadAs(std::string_view text) {
    using SaveSystem::SaveableExtensions;
    T like;
    std::shared_ptr<SaveSystem::ISerializable> object;
    try {
        object = SaveableExtensions::DeserializeData(text, like, Settings());
    } catch (const SaveSystem::SaveDataError&) {
        return;
    }
    // Everything that was read is finite and well-typed, so it must save and read back unchanged.
    const std::string once = SaveableExtensions::SerializeData(*object, Settings());
    auto again = SaveableExtensions::DeserializeData(once, like, Settings());
    if (SaveableExtensions::SerializeData(*again, Settings()) != once) {
        std::fprintf(stderr, "round trip changed the text:\n%s\n", once.c_str());
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace SaveSystemTests;
    ReadAs<TestInventory>(text);
    ReadAs<TestPlayer>(text);
    ReadAs<TestMeta>(text);
    ReadAs<TestRateUs>(text);
    ReadAs<TestTimers>(text);
    ReadAs<TestAnalytics>(text);
    return 0;
}
