#pragma once

#include "platform/di/Interfaces.h"

#include "Meta/Quests/Configs/QuestConfig.h"
#include "Meta/Quests/Data/QuestArguments.h"
#include "Meta/Quests/Data/QuestData.h"
#include "Meta/Quests/QuestType.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Quests::Validators {
class QuestTargetValidatorFactory;
}

namespace Meta::Quests::Services {

/// Applies one progress report to one running quest.
class QuestProgressService {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Validators::QuestTargetValidatorFactory>>;

    explicit QuestProgressService(std::shared_ptr<Validators::QuestTargetValidatorFactory> validators);

    /// True when the report was taken for the quest: its validator accepts it and the goal
    /// is endless (nothing moves) or not reached yet; the done amount then moves by
    /// `amount`, kept within 0 and the target. A quest already at its target refuses.
    bool TryCheck(const Configs::QuestConfig& config, Data::QuestData& quest, QuestType type, float amount,
                  const Data::QuestArguments& arguments) const;

private:
    std::shared_ptr<Validators::QuestTargetValidatorFactory> _validators;
};

}  // namespace Meta::Quests::Services
