#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Infrastructure::UserProfile {

/// What seeding a new player needs of the talent trees and the modules: whether a
/// start id exists, and the grant of a module. The meta game's talent and module
/// services provide it; without one, no start talent or module can be checked.
class IStartItemsCatalog {
public:
    virtual ~IStartItemsCatalog() = default;
    virtual bool HasTalent(const std::string& talentId) const = 0;
    /// The module's number of levels; none when the modules database lacks it.
    virtual std::optional<int32_t> GetModuleLevelsCount(const std::string& moduleId) const = 0;
    /// Adds the module at `level` with the statistics get method, raising the
    /// modules-updated event when asked.
    virtual void AddModule(const std::string& moduleId, int32_t level, const std::string& getMethod,
                           bool raiseModulesUpdated) = 0;
};

}  // namespace Infrastructure::UserProfile
