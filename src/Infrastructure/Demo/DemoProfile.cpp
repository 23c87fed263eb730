/*
 * Assembles a profile from the save system's own classes, replacing the file system with one in
 * memory. Repository and container share one settings object.
 */
#include "Infrastructure/Demo/DemoProfile.h"

#include "Infrastructure/Demo/MemoryFileSystem.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/SerializerSettingsProvider.h"

#include <cstdint>

namespace Infrastructure::Demo {

std::shared_ptr<UserProfile::ExtendedUserProfile> DemoProfile::Create() {
    auto settings = std::make_shared<SaveSystem::SerializerSettingsProvider>();
    auto repository =
        std::make_shared<SaveSystem::FileDataRepository>(settings, "demo", std::make_shared<MemoryFileSystem>());
    auto container = std::make_shared<SaveSystem::DataContainer>(settings, repository);
    // The clock returns the same value on each call, so time read through it does not advance.
    return std::make_shared<UserProfile::ExtendedUserProfile>(container, [] { return int32_t{1767000000}; });
}

}  // namespace Infrastructure::Demo
