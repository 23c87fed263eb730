#pragma once

#include <cstdint>
#include <string>

#include "Meta/Modules/Data/ModulesSaveData.h"
#include "Meta/Modules/Data/RollModuleType.h"

namespace Meta::Modules::Services {

/// What a planet's rewards need of the modules: adding one module and rolling some.
class IModulesService {
public:
    virtual ~IModulesService() = default;
    /// One module of that id at level 0 in its category; an unknown id adds nothing.
    virtual void AddCommonModule(const std::string& moduleId, const std::string& getMethod, bool raiseUpdate) = 0;
    /// `count` draws from the roll table of `rollType`, each added to the player; the
    /// result holds copies of the added records.
    virtual Data::ModuleList RollModule(Data::RollModuleType rollType, int32_t count) = 0;
};

}  // namespace Meta::Modules::Services
