#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Meta/Quests/Data/QuestArguments.h"
#include "Meta/Quests/QuestType.h"
#include "platform/core/Event.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <string>

namespace Meta::Quests::Services {

/// The quest hub: every feature reports progress here and the quest and mission
/// services listen (adding the amount, capped at the goal, to each active goal of the
/// type that accepts the arguments). Bound once for the application; run systems
/// receive it too.
class QuestsWrapper final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using CheckProgressEvent = core::Event<QuestType, float, const Data::QuestArguments&>;

    /// Raised by CheckProgress with the type, the amount and the arguments. A listener
    /// may take the arguments as `std::optional<std::string>`: the first text argument.
    CheckProgressEvent& OnCheckProgress() { return _onCheckProgress; }

    void CheckProgress(QuestType type, float progress) { _onCheckProgress.Raise(type, progress, {}); }
    /// The id in a one-element StringArrayArguments.
    void CheckProgress(QuestType type, float progress, const std::string& argument) {
        _onCheckProgress.Raise(type, progress, Data::StringArrayArguments{{argument}});
    }
    void CheckProgress(QuestType type, float progress, const char* argument) {
        CheckProgress(type, progress, std::string(argument));
    }
    /// The number in a one-element IntArrayArguments (module categories and type ids).
    void CheckProgress(QuestType type, float progress, int32_t argument) {
        _onCheckProgress.Raise(type, progress, Data::IntArrayArguments{{argument}});
    }

private:
    CheckProgressEvent _onCheckProgress;
};

}  // namespace Meta::Quests::Services
