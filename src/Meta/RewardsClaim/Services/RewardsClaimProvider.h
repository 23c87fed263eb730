#pragma once

#include "Meta/Modules/Data/ModuleData.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::RewardsClaim::Services {

/// What the reward claim window is to show: modules already added to the inventory.
class RewardsClaimProvider {
public:
    using Interfaces = di::Interfaces<>;
    using ModuleList = std::vector<std::shared_ptr<Modules::Data::ModuleData>>;

    const ModuleList& ModuleIds() const { return _moduleIds; }
    const std::vector<std::string>& ShuttleIds() const { return _shuttleIds; }
    /// Nothing to show: the window is not opened for an empty claim.
    bool IsEmpty() const { return _moduleIds.empty() && _shuttleIds.empty(); }

    void SetModulesClaimIds(ModuleList modules) { _moduleIds = std::move(modules); }
    void AddModulesClaimIds(const ModuleList& modules) {
        _moduleIds.insert(_moduleIds.end(), modules.begin(), modules.end());
    }
    void SetShuttlesClaimIds(std::vector<std::string> shuttles) { _shuttleIds = std::move(shuttles); }
    void ClearAllData() {
        _moduleIds = {};
        _shuttleIds = {};
    }

private:
    ModuleList _moduleIds;
    std::vector<std::string> _shuttleIds;
};

}  // namespace Meta::RewardsClaim::Services
