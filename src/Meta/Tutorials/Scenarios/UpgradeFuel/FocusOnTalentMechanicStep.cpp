/*
 * Splits the work in two: OnSetUp puts the shade up around the button, and Sequence does the timed
 * part with the words, the wait and the hand.
 */
#include "Meta/Tutorials/Scenarios/UpgradeFuel/FocusOnTalentMechanicStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

void FocusOnTalentMechanicStep::OnSetUp() {
    Shade().FadeIn();
    Shade().Highlight(Area());
}

tasks::Task<void> FocusOnTalentMechanicStep::Sequence(tasks::CancellationToken token) {
    if (Config().TalentMechanicDialogue) Say(Config().TalentMechanicDialogue);
    // There may be no window; the hand then still comes after the delay.
    if (auto* window = Dialogues().GetWindow()) {
        // The button stays reachable through the dialogue, which sits above the shade.
        if (auto* area = Area()) window->AddRaycastHole(engine::ui::RectTransform::Of(area->GetGameObject()));
        Shade().Ignore(window);
    }
    // Say is not awaited, so this delay runs alongside the words and does not wait for them to
    // end.
    co_await tasks::Delay(Config().TalentButtonClickAnimationDelay, token);
    ShowHand(Config().ClickAnimationFadeInDuration);
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
