/*
 * Switches a chest button between its four faces and sets whether it can be pressed. All four
 * roots are toggled first, so the previous face goes away whatever the new state is; the switch
 * then fills the label of the faces that have one.
 */
#include "Meta/Shop/View/ChestOpenButton.h"

#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"
#include "Utils/AbbreviationUtility.h"

namespace Meta::Shop::View {

using Data::ChestState;

namespace {

void Show(const engine::Handle<engine::GameObject>& root, bool shown) {
    if (auto* object = root.Get()) object->SetActive(shown);
}

}  // namespace

void ChestOpenButton::UpdateView(ChestState state, double payload) {
    _state = state;
    Show(openFreeRoot, state == ChestState::OpenFree);
    Show(openRvRoot, state == ChestState::OpenRV);
    Show(rVCooldownRoot, state == ChestState::RVCooldown);
    Show(openHardRoot, state == ChestState::OpenForHard);
    switch (state) {
        case ChestState::OpenForHard:
            // Without this face the method ends here, and the button stays as interactable as it
            // was. The cooldown case does the same.
            if (!openHardRoot) return;
            if (auto* label = hardLabel.Get()) label->SetText(::Utils::AbbreviationUtility::AbbreviateNumber(payload));
            SetInteractable(true);
            return;
        case ChestState::RVCooldown:
            if (!rVCooldownRoot) return;
            if (auto* label = rVCooldownLabel.Get())
                label->SetText(RecipeExecution::Utils::RecipeExecutionUtils::GetTimeText(payload));
            // The button cannot be pressed during the cooldown.
            SetInteractable(false);
            return;
        // These faces have no label to fill, so the payload is unused.
        case ChestState::OpenFree:
        case ChestState::OpenRV:
            SetInteractable(true);
            return;
    }
}

}  // namespace Meta::Shop::View
