/*
 * Subscribes the base tab to claim events on Awake and toggles its card column, leaving the tab's
 * own object as it is.
 */
#include "Meta/Missions/View/BaseMissionsWidget.h"

#include "platform/engine/GameObject.h"

namespace Meta::Missions::View {

void BaseMissionsWidget::Awake() {
    UiElement::Awake();
    AddEventListener<Events::MissionGetRewardButtonEvent>(this, &BaseMissionsWidget::OnGetReward);
}

void BaseMissionsWidget::SetShown(bool shown) {
    if (auto* widget = missionsWidget.Get()) widget->GetGameObject()->SetActive(shown);
}

}  // namespace Meta::Missions::View
