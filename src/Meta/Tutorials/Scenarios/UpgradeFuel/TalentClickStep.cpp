/*
 * Plays three stages in a row: the shade fades in, the words come once that fade is over, and the
 * hand follows after a second delay. Both waits take the same token.
 */
#include "Meta/Tutorials/Scenarios/UpgradeFuel/TalentClickStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

tasks::Task<void> TalentClickStep::Sequence(tasks::CancellationToken token) {
    Shade().FadeIn(Config().TalentNodeShadeDuration);
    Shade().Highlight(Area());
    // As long as the fade itself, so that the robot speaks over a finished shade.
    co_await tasks::Delay(Config().TalentNodeShadeDuration, token);
    if (Config().TalentTreeDialogue) Say(Config().TalentTreeDialogue);
    if (auto* window = Dialogues().GetWindow()) {
        if (auto* node = Node()) window->AddRaycastHole(engine::ui::RectTransform::Of(node->GetGameObject()));
        Shade().Ignore(window);
    }
    co_await tasks::Delay(Config().TalentNodeClickAnimationDelay, token);
    // Looked up after the waits and checked for null, as the node below is, so that a missing hand
    // does not stop the node from pulsing.
    if (auto* click = Click()) {
        click->Draw(true);
        click->FadeInFromZero(Config().ClickAnimationFadeInDuration);
        click->Run();
    }
    if (auto* node = Node()) node->Pulsate(true);
    Shade().Ignore(Click());
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
