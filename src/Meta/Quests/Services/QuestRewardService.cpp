/*
 * Pays out a quest's rewards, each by its class. Battle pass points, hard currency and coins go
 * straight to the wallet, which is always present; the other known kinds need the receiver a scene
 * has registered. That receiver is held weakly and can vanish with its scene, so it is looked up
 * again for each such reward. Callers can ask CanGetRewards before GetRewards, which does not
 * check up front and pays what it can.
 */
#include "Meta/Quests/Services/QuestRewardService.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/Configs/Rewards/BattlePassPointsQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ChestQuestReward.h"
#include "Meta/Quests/Configs/Rewards/CoinsQuestReward.h"
#include "Meta/Quests/Configs/Rewards/HardQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ResourceItemQuestReward.h"
#include "Meta/Quests/Configs/Rewards/ShuttlesQuestReward.h"
#include "Meta/Quests/Configs/Rewards/TrophyRoadPointsQuestReward.h"
#include "Meta/Quests/Logs/QuestsLogData.h"
#include "Meta/Quests/Services/IQuestRewardReceiver.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Meta::Quests::Services {

using namespace Configs::Rewards;

namespace {

// Must name the same classes as the receiver branches at the end of GetReward. One left out here
// would pass CanGetRewards without a scene and then be dropped silently.
bool NeedsScene(const QuestReward& reward) {
    return dynamic_cast<const ChestQuestReward*>(&reward) ||
           dynamic_cast<const TrophyRoadPointsQuestReward*>(&reward) ||
           dynamic_cast<const ResourceItemQuestReward*>(&reward) || dynamic_cast<const ShuttlesQuestReward*>(&reward);
}

}  // namespace

QuestRewardService::QuestRewardService(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet)
    : _wallet(std::move(wallet)) {
    if (!_wallet) throw std::invalid_argument("QuestRewardService needs the wallet");
}

void QuestRewardService::ResetReceiver(const IQuestRewardReceiver* receiver) {
    // Compares identities, so a scene closing late cannot remove the receiver of the scene that
    // replaced it.
    if (_receiver.lock().get() == receiver) _receiver.reset();
}

bool QuestRewardService::CanGetRewards(const Configs::QuestConfig& config) const {
    // With a live receiver every quest passes. Without one, a single reward that needs a scene
    // refuses the whole quest, while a quest paying only into the wallet still passes.
    if (!_receiver.expired()) return true;
    for (const auto& reward : config.rewards) {
        if (reward && NeedsScene(*reward)) {
            GameLogs::GameDebug::LogError<Logs::QuestsLogData>("No scene receives the rewards of quest " + config.id);
            return false;
        }
    }
    return true;
}

// Pairs rewards and amounts by index and stops at the shorter list: 3 rewards with 2 amounts pay
// the first two. It neither checks nor sets the received flag, so a second call pays again.
void QuestRewardService::GetRewards(const Configs::QuestConfig& config, const std::vector<float>& amounts) {
    // A record drawn before its config gained rewards has no amount for them.
    for (size_t i = 0; i < config.rewards.size() && i < amounts.size(); ++i)
        if (config.rewards[i]) GetReward(*config.rewards[i], amounts[i]);
}

void QuestRewardService::GetReward(const QuestReward& reward, float amount) {
    // The wallet kinds are handled before the receiver is looked up, so they are paid even when no
    // scene is there.
    if (dynamic_cast<const BattlePassPointsQuestReward*>(&reward)) {
        _wallet->AddBattlePassPoints(amount);
        return;
    }
    if (dynamic_cast<const HardQuestReward*>(&reward)) {
        _wallet->AddHard(amount);
        return;
    }
    if (dynamic_cast<const CoinsQuestReward*>(&reward)) {
        _wallet->AddCoins(amount);
        return;
    }
    // The locked pointer keeps the receiver alive until this reward is granted, including through
    // the loops below.
    const auto receiver = _receiver.lock();
    if (!receiver) {
        // A reward class that no branch knows is skipped without a log line, with or without a
        // receiver.
        if (NeedsScene(reward))
            GameLogs::GameDebug::LogError<Logs::QuestsLogData>("No scene receives a quest reward; it is not granted");
        return;
    }
    if (const auto* chest = dynamic_cast<const ChestQuestReward*>(&reward)) {
        // Counts up while below the amount: 2 makes two chests, 2.5 makes three, and 0 or less
        // makes none.
        for (int32_t made = 0; made < amount; ++made) receiver->CreateChest(chest->ChestId());
    } else if (dynamic_cast<const TrophyRoadPointsQuestReward*>(&reward)) {
        // Experience is whole, so the fraction is cut off: 7.9 grants 7.
        receiver->AddTrophyExperience(static_cast<int32_t>(std::trunc(amount)));
    } else if (const auto* item = dynamic_cast<const ResourceItemQuestReward*>(&reward)) {
        receiver->AddResource(item->ItemId(), amount);
    } else if (const auto* shuttles = dynamic_cast<const ShuttlesQuestReward*>(&reward)) {
        // Counts like the chests; each shuttle gets the reward's star count.
        for (int32_t made = 0; made < amount; ++made) receiver->AddShuttle(shuttles->StarsCount());
    }
}

}  // namespace Meta::Quests::Services
