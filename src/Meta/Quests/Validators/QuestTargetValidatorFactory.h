#pragma once

#include "platform/di/Interfaces.h"

#include "Meta/Quests/QuestType.h"
#include "Meta/Quests/Validators/IQuestTargetValidator.h"

#include <functional>
#include <map>
#include <memory>

namespace Meta::Quests::Validators {

/// One validator per quest type, made on its first request and reused.
class QuestTargetValidatorFactory {
public:
    using Interfaces = di::Interfaces<>;
    /// Knows the validators of all nineteen types.
    QuestTargetValidatorFactory();

    /// Throws "[QUESTS]: There is no validator for quest type <n>" for a value outside the enumeration.
    const IQuestTargetValidator& GetValidator(QuestType type);

private:
    std::map<QuestType, std::function<std::unique_ptr<IQuestTargetValidator>()>> _creators;
    std::map<QuestType, std::unique_ptr<IQuestTargetValidator>> _validators;
};

}  // namespace Meta::Quests::Validators
