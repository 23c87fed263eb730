/*
 * Picks which of the card's two faces is active and fills only that one, then answers passing
 * claims with the quest id of the mission last set up.
 */
#include "Meta/Missions/View/MissionView.h"

#include "platform/engine/GameObject.h"

namespace Meta::Missions::View {

void MissionView::Awake() {
    UiElement::Awake();
    AddEventListener<Events::MissionGetRewardButtonEvent>(this, &MissionView::OnGetReward);
}

void MissionView::Setup(const Data::MissionsViewData& data) {
    // The copy outlives this call, because a claim arrives later and reads the quest id from it.
    _data = data;
    if (auto* completed = completedView.Get()) {
        completed->GetGameObject()->SetActive(data.IsRewardReceived);
        if (data.IsRewardReceived) completed->Setup(data);
    }
    if (auto* progress = progressView.Get()) {
        progress->GetGameObject()->SetActive(!data.IsRewardReceived);
        if (!data.IsRewardReceived) progress->Setup(data);
    }
    GetGameObject()->SetActive(true);
}

}  // namespace Meta::Missions::View
