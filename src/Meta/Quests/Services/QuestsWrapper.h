#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Meta/Quests/QuestType.h"
#include "platform/core/Event.h"
#include "platform/di/Interfaces.h"

#include <optional>
#include <string>

namespace Meta::Quests::Services {

/// The quest hub: every feature reports progress here and the quest and mission
/// services listen. Bound once for the application; run systems receive it too.
class QuestsWrapper final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using CheckProgressEvent = core::Event<QuestType, float, const std::optional<std::string>&>;

    /// Raised by CheckProgress with the type, the amount and the payload id (if any).
    CheckProgressEvent& OnCheckProgress() { return _onCheckProgress; }

    void CheckProgress(QuestType type, float progress) { _onCheckProgress.Raise(type, progress, std::nullopt); }
    void CheckProgress(QuestType type, float progress, const std::string& payload) {
        _onCheckProgress.Raise(type, progress, payload);
    }

private:
    CheckProgressEvent _onCheckProgress;
};

}  // namespace Meta::Quests::Services
