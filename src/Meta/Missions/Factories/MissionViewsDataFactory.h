#pragma once

#include "Meta/Missions/Data/MissionsViewData.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Data/QuestData.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <vector>

namespace Meta::Missions::Factories {

/// Turns running missions into what their cards show.
class MissionViewsDataFactory {
public:
    using Interfaces = di::Interfaces<>;

    /// One entry per quest record and config of the same id, in record order.
    std::vector<Data::MissionsViewData> Create(const std::vector<std::shared_ptr<Quests::Data::QuestData>>& quests,
                                               const Quests::Configs::QuestConfigList& configs,
                                               const Quests::Configs::MissionsConfig& missionsConfig) const;
};

}  // namespace Meta::Missions::Factories
