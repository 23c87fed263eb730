/*
 * Subscribes the temporary tab to claim events on Awake and shows or hides its content.
 */
#include "Meta/Missions/View/TemporaryQuestsWidget.h"

#include "platform/engine/GameObject.h"

namespace Meta::Missions::View {

void TemporaryQuestsWidget::Awake() {
    UiElement::Awake();
    AddEventListener<Events::MissionGetRewardButtonEvent>(this, &TemporaryQuestsWidget::OnGetReward);
}

void TemporaryQuestsWidget::SetShown(bool shown) {
    if (auto* widget = missionsWidget.Get()) widget->GetGameObject()->SetActive(shown);
    // The countdown is toggled on its own, as hiding the cards wouldn't hide it.
    if (auto* timer = timerView.Get()) timer->GetGameObject()->SetActive(shown);
}

}  // namespace Meta::Missions::View
