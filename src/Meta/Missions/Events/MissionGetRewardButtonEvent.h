#pragma once

#include "Meta/Missions/Data/MissionType.h"
#include "packages/uieventsystem/UIEventBase.h"

#include <string>

namespace Meta::Missions::Events {

/// A card's claim button. The card fills in its mission and the tab's widget the kind
/// while the event bubbles up to the popup.
class MissionGetRewardButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    std::string QuestId;
    Data::MissionType Type = Data::MissionType::Base;

    void SetQuestId(std::string questId) { QuestId = std::move(questId); }
    void SetMissionType(Data::MissionType type) { Type = type; }
};

}  // namespace Meta::Missions::Events
