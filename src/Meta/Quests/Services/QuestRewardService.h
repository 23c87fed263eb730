#pragma once

#include "Meta/Quests/Configs/QuestConfig.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <vector>

namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Meta::Quests::Services {

class IQuestRewardReceiver;

/// Grants a quest's rewards. Currencies go to the application's wallet; chests, shuttles,
/// resources and trophy experience go to the receiver of the scene that is open, and
/// only a scene with one can take a claim.
class QuestRewardService {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;

    explicit QuestRewardService(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet);

    /// Grants every reward of the config in order; reward i gets amount i. A reward
    /// without an amount, an empty reward or one of an unknown class grants nothing.
    void GetRewards(const Configs::QuestConfig& config, const std::vector<float>& amounts);
    /// False, with an error logged, when a reward of the config needs a scene's receiver
    /// and none is registered: a claim then has to wait instead of losing that reward.
    bool CanGetRewards(const Configs::QuestConfig& config) const;

    /// The scene's receiver, held weakly: it goes with its scene.
    void SetReceiver(std::weak_ptr<IQuestRewardReceiver> receiver) { _receiver = std::move(receiver); }
    /// Forgets the receiver if it is that one.
    void ResetReceiver(const IQuestRewardReceiver* receiver);

private:
    void GetReward(const Configs::Rewards::QuestReward& reward, float amount);

    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::weak_ptr<IQuestRewardReceiver> _receiver;
};

}  // namespace Meta::Quests::Services
