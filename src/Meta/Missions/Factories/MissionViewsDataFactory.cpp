/*
 * Joins mission records with their configs by id into card data, taking amounts and progress from
 * the record, and name and icons from the config.
 */
#include "Meta/Missions/Factories/MissionViewsDataFactory.h"

#include "platform/engine/SpriteLibrary.h"

namespace Meta::Missions::Factories {

std::vector<Data::MissionsViewData> MissionViewsDataFactory::Create(
    const std::vector<std::shared_ptr<Quests::Data::QuestData>>& quests,
    const Quests::Configs::QuestConfigList& configs, const Quests::Configs::MissionsConfig& missionsConfig) const {
    std::vector<Data::MissionsViewData> views;
    for (const auto& quest : quests) {
        if (!quest) continue;
        for (const auto& config : configs) {
            // A record whose id matches no config gets no card. The search does not stop at a
            // match, so two configs with one id give two cards.
            if (!config || config->Id() != quest->QuestConfigId()) continue;
            Data::MissionsViewData view;
            view.QuestId = quest->QuestConfigId();
            view.QuestName = config->QuestName();
            view.Rewards = quest->RewardAmount();
            // A reward without an icon still adds a null, so that icon and amount keep the same
            // index.
            for (const auto& icon : missionsConfig.GetRewardIcons(config->Rewards()))
                view.RewardIcons.push_back(icon.empty() ? nullptr : engine::SpriteLibrary::Get(icon));
            view.TargetValue = quest->TargetGoalAmount();
            view.CurrentValue = quest->DoneGoalAmount();
            view.IsRewardReceived = quest->IsRewardReceived();
            views.push_back(std::move(view));
        }
    }
    return views;
}

}  // namespace Meta::Missions::Factories
