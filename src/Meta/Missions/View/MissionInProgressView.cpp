/*
 * Turns one mission's data into the look of its card. A single flag, whether the target is
 * reached, drives the button, its sprite and label colour, and the background together, so they
 * can't disagree. The reward slots and the progress bar are then filled from the same data.
 */
#include "Meta/Missions/View/MissionInProgressView.h"

#include "Meta/Missions/View/MissionTexts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Meta::Missions::View {

void MissionInProgressView::Setup(const Data::MissionsViewData& data) {
    if (auto* label = nameLabel.Get()) label->SetText(data.QuestName);

    // Reaching the target exactly is enough: 5 of 5 can be claimed, 4.9 of 5 can't.
    const bool interactable = data.TargetValue <= data.CurrentValue;
    if (auto* button = rewardButton.Get()) button->SetInteractable(interactable);
    if (auto* image = rewardButtonImage.Get())
        image->SetSprite(interactable ? rewardButtonInteractableSprite : rewardButtonNotInteractableSprite);
    if (auto* label = rewardButtonLabel.Get())
        label->SetColor(interactable ? rewardButtonLabelInteractableColor : rewardButtonLabelNotInteractableColor);
    if (auto* image = backgroundImage.Get())
        image->SetSprite(interactable ? backgroundInteractableSprite : backgroundNotInteractableSprite);

    // The label count sets the number of slots. With three labels and two rewards the last slot
    // hides; rewards past the last label are not shown.
    for (size_t i = 0; i < rewardLabels.size(); ++i) {
        const bool shown = i < data.Rewards.size();
        auto* icon = i < rewardIcons.size() ? rewardIcons[i].Get() : nullptr;
        if (icon) {
            if (shown) icon->SetSprite(i < data.RewardIcons.size() ? data.RewardIcons[i] : nullptr);
            // A reward without an icon keeps its amount alone.
            icon->GetGameObject()->SetActive(shown && icon->GetSprite() != nullptr);
        }
        if (auto* label = rewardLabels[i].Get()) {
            if (shown) label->SetText(MissionTexts::Reward(rewardFormat, data.Rewards[i]));
            label->GetGameObject()->SetActive(shown);
        }
    }

    if (auto* label = progressLabel.Get())
        label->SetText(MissionTexts::Progress(progressFormat, data.CurrentValue, data.TargetValue));
    // Only x is scaled, so the image's pivot decides which edge the bar grows from.
    if (auto* image = progressImage.Get())
        image->GetGameObject()->GetTransform()->SetLocalScale({data.GetProgress(), 1.f, 1.f});
}

}  // namespace Meta::Missions::View
