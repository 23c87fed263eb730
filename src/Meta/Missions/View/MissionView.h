#pragma once

#include "Meta/Missions/Data/MissionsViewData.h"
#include "Meta/Missions/Events/MissionGetRewardButtonEvent.h"
#include "Meta/Missions/View/MissionCompletedView.h"
#include "Meta/Missions/View/MissionInProgressView.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"

namespace Meta::Missions::View {

/// One mission card: the in-progress face or, once its reward is taken, the completed one.
/// Names its mission on every claim that passes through it.
class MissionView final : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    engine::Handle<MissionInProgressView> progressView;
    engine::Handle<MissionCompletedView> completedView;

    void Setup(const Data::MissionsViewData& data);
    const Data::MissionsViewData& ViewData() const { return _data; }

protected:
    void Awake() override;

private:
    void OnGetReward(Events::MissionGetRewardButtonEvent& event) { event.SetQuestId(_data.QuestId); }

    Data::MissionsViewData _data;
};

}  // namespace Meta::Missions::View
