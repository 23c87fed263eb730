/*
 * Keeps the chest section's two opening modes as plain state: free opening, and drops of one
 * chosen module. The setters only store values and raise no event, so code that depends on a mode
 * has to read it when it needs it.
 */
#pragma once

#include "Meta/Chests/Configs/ChestContentGroup.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <string>
#include <vector>

namespace Meta::Shop::Models {

/// The chest section's model: the modes a tutorial switches; no opening rules yet.
class ChestSectionModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<>;

    bool IsFreeOpeningMode() const { return _freeOpeningMode; }
    void SetFreeOpeningMode(bool value) { _freeOpeningMode = value; }
    bool IsConcreteModuleChestDropMode() const { return _concreteModuleDropMode; }
    const std::string& GetConcreteModuleId() const { return _concreteModuleId; }
    // Flag and id are replaced together, and the id is stored even when the flag is false. Check
    // the flag before using the id.
    void SetConcreteModuleChestDropMode(bool value, const std::string& moduleId) {
        _concreteModuleDropMode = value;
        _concreteModuleId = moduleId;
    }
    std::vector<Chests::Configs::ChestContentGroup> GetChestContentGroups(const std::string& chestId) const {
        return {};
    }

private:
    bool _freeOpeningMode = false;
    bool _concreteModuleDropMode = false;
    std::string _concreteModuleId;
};

}  // namespace Meta::Shop::Models
