#pragma once

#include "Meta/Chests/Data/DropResult.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <deque>
#include <memory>

namespace Meta::RewardsClaim::Services {
class RewardsClaimProvider;
}

namespace Meta::Chests::Services {
class ChestWindowContext;
}

namespace Meta::Chests::Models {

/// The chest window's side of the queued drops and of the claim shown after it.
class ChestWindowModel final : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Services::ChestWindowContext>,
                            std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider>>;
    ChestWindowModel(std::shared_ptr<Services::ChestWindowContext> context,
                     std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> rewardsClaim);

    Services::ChestWindowContext& Context() const { return *_context; }
    /// The modules among `drops` become the claim window's cards (they were added to the
    /// inventory when the chests were opened). Other contents show no card.
    void ClaimModules(const std::deque<Data::DropResult>& drops) const;

private:
    std::shared_ptr<Services::ChestWindowContext> _context;
    std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> _rewardsClaim;
};

}  // namespace Meta::Chests::Models
