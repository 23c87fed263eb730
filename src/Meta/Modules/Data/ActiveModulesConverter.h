#pragma once

#include "Meta/Modules/Data/ModuleData.h"
#include "packages/savesystem/Converters.h"
#include "packages/savesystem/OrderedDictionary.h"

#include <cstdint>
#include <memory>

namespace Meta::Modules::Data {

using ActiveModulesMap = SaveSystem::OrderedDictionary<int32_t, std::shared_ptr<ModuleData>>;

/// The active slots as the saved files hold them: a dictionary keyed by the category's
/// number written as text ("0", "3"), null for an empty slot.
class ActiveModulesConverter {
public:
    static constexpr std::string_view TypeName = "Dictionary<int,Meta.Modules.Data.ModuleData>";

    void Write(const ActiveModulesMap& map, SaveSystem::Json& out) const;
    /// Throws SaveDataError for a key that is not a 32-bit whole number or a slot
    /// that is neither null nor a module.
    void Read(const SaveSystem::Json& in, ActiveModulesMap& map, const SaveSystem::TypeRegistry& types) const;
};

}  // namespace Meta::Modules::Data
