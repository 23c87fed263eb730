/*
 * Shades the node as soon as it is taken, then speaks, waits and brings in the hand. The dialogue
 * window, the node and the hand are each looked up where they are needed, and a missing one only
 * skips its own part.
 */
#include "Meta/Tutorials/Scenarios/UpgradeDrone/TalentClickStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

void TalentClickStep::OnNodeTaken() {
    Lobby().MakeInteractive(false);
    Shade().FadeIn();
    Shade().Highlight(Area());
}

tasks::Task<void> TalentClickStep::Sequence(tasks::CancellationToken token) {
    if (Config().CoreResourceExplanationDialogue) Say(Config().CoreResourceExplanationDialogue);
    if (auto* window = Dialogues().GetWindow()) {
        Shade().Ignore(window);
        // The hole is cut in the dialogue window, so that the node behind it can still be clicked.
        if (auto* node = Node()) window->AddRaycastHole(engine::ui::RectTransform::Of(node->GetGameObject()));
    }
    co_await tasks::Delay(Config().TalentNodeClickDelay, token);
    if (auto* click = Click()) {
        click->Draw(true);
        click->FadeInFromZero(Config().ClickAnimationFadeDuration);
        click->Run();
        Shade().Ignore(click);
    }
    // The node is asked for again, since the pointer from before the delay may no longer hold.
    if (auto* node = Node()) node->Pulsate(true);
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone
