/*
 * Presents a running slot and its skip offer, passing the entry on to the progress view and
 * keeping the price itself. SetView is for a newly shown entry, as it also sets the icon;
 * UpdateProgress is for later refreshes. Both store the cost before choosing which offer to show,
 * and both skip buttons send the same event, which carries no price.
 */
#include "Meta/RecipeExecution/View/RecipeExecutionSlotInProgressView.h"

#include "Meta/RecipeExecution/Events/GetRecipeFromProgressButtonEvent.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "Utils/AbbreviationUtility.h"
#include "platform/engine/GameObject.h"

#include <utility>

namespace Meta::RecipeExecution::View {

void RecipeExecutionSlotInProgressView::SetView(const Data::RecipeProgressData& entry,
                                                std::shared_ptr<engine::Sprite> icon, double hardCost) {
    // Must come before UpdateButtonsVisibility, which reads the cost stored here and not the
    // parameter.
    SetCostLabel(hardCost);
    if (auto* progress = progressView.Get()) progress->SetStartView(entry, std::move(icon));
    UpdateButtonsVisibility();
}

void RecipeExecutionSlotInProgressView::UpdateProgress(const Data::RecipeProgressData& entry, double hardCost) {
    SetCostLabel(hardCost);
    if (auto* progress = progressView.Get()) progress->UpdateProgress(entry);
    UpdateButtonsVisibility();
}

void RecipeExecutionSlotInProgressView::SetCostLabel(double cost) {
    // Stored even without a label, since the visibility choice and HardCost depend on it.
    _hardCost = cost;
    if (auto* label = getAllButtonHardLabel.Get())
        label->SetText("SKIP" + (_icons ? _icons->GetHardIconText() : std::string()) +
                       Utils::AbbreviationUtility::AbbreviateNumber(cost));
}

// The two conditions are opposites, so one offer shows at a time: a cost of 0 gives the video
// button, a cost of 5 the hard label. For hard currency it is the label's object that is switched,
// not the button's.
void RecipeExecutionSlotInProgressView::UpdateButtonsVisibility() {
    if (auto* video = getAllButtonWithRewarded.Get()) video->GetGameObject()->SetActive(_hardCost <= 0);
    if (auto* label = getAllButtonHardLabel.Get()) label->GetGameObject()->SetActive(_hardCost > 0);
}

void RecipeExecutionSlotInProgressView::MakeInteractive(bool state) {
    if (auto* hard = getAllButtonWithHard.Get()) hard->SetInteractable(state);
    if (auto* video = getAllButtonWithRewarded.Get()) video->SetInteractable(state);
}

void RecipeExecutionSlotInProgressView::OnEnable() {
    // One handler serves both buttons, so the receiver has to tell video from payment by the cost,
    // not by the event.
    const auto skip = [this] { DispatchEvent(Events::GetRecipeFromProgressButtonEvent{}); };
    if (auto* hard = getAllButtonWithHard.Get(); hard && !_hardClick) _hardClick = hard->OnClick().AddListener(skip);
    if (auto* video = getAllButtonWithRewarded.Get(); video && !_videoClick)
        _videoClick = video->OnClick().AddListener(skip);
}

void RecipeExecutionSlotInProgressView::OnDisable() {
    if (auto* hard = getAllButtonWithHard.Get(); hard && _hardClick) hard->OnClick().RemoveListener(_hardClick);
    if (auto* video = getAllButtonWithRewarded.Get(); video && _videoClick)
        video->OnClick().RemoveListener(_videoClick);
    // Clearing both ids lets the next OnEnable subscribe again.
    _hardClick = _videoClick = 0;
}

}  // namespace Meta::RecipeExecution::View
