/*
 * Connects the queued chest drops to the claim window by turning module drops into a list for the
 * reward claim provider.
 */
#include "Meta/Chests/Models/ChestWindowModel.h"

#include "Meta/Chests/Services/ChestWindowContext.h"
#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Chests::Models {

ChestWindowModel::ChestWindowModel(std::shared_ptr<Services::ChestWindowContext> context,
                                   std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> rewardsClaim)
    : _context(std::move(context)), _rewardsClaim(std::move(rewardsClaim)) {
    if (!_context || !_rewardsClaim)
        throw std::invalid_argument("ChestWindowModel needs the chest window context and the reward claim");
}

void ChestWindowModel::ClaimModules(const std::deque<Data::DropResult>& drops) const {
    RewardsClaim::Services::RewardsClaimProvider::ModuleList modules;
    for (const auto& drop : drops) {
        const auto& module = drop.ModuleRollData.module;
        // Skips other contents and also module drops without a module, which is dereferenced just
        // below. Soft currency, a module and a shuttle therefore give one entry.
        if (drop.contentType != ContentType::Module || !module) continue;
        modules.push_back(std::make_shared<Modules::Data::ModuleData>(module->ID, drop.ModuleRollData.level,
                                                                      static_cast<int32_t>(module->category)));
    }
    // The list is handed over even when it is empty, so the provider is told about a batch without
    // modules as well.
    _rewardsClaim->SetModulesClaimIds(std::move(modules));
}

}  // namespace Meta::Chests::Models
