/*
 * Starts the shade's fade around the button, waits out that same fade, and only then shows the
 * hand.
 */
#include "Meta/Tutorials/Scenarios/UpgradeDrone/FocusOnTalentMechanicStep.h"

#include "platform/tasks/Waits.h"

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

tasks::Task<void> FocusOnTalentMechanicStep::Sequence(tasks::CancellationToken token) {
    // One value drives both the fade and the wait, so the two stay equal when the config changes.
    const float highlight = Config().TalentMechanicButtonHighlightDuration;
    Shade().FadeIn(highlight);
    Shade().Highlight(Area());
    co_await tasks::Delay(highlight, token);
    ShowHand(Config().TutorialClickFadeDuration);
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone
