/*
 * Runs a config's steps one after another on a view, from showing the content to resetting it. The
 * view is looked up again for each call, since it can vanish during a wait; the play then ends as
 * a cancellation, which BaseDialogue::Play absorbs.
 */
#include "Meta/Dialogues/Core/AutoDialogue.h"

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "platform/tasks/OperationCanceled.h"

namespace Meta::Dialogues::Core {

namespace {

View::DialogueView& Alive(View::DialogueView* view) {
    // The view went with its scene: nothing is left to play in.
    if (!view) throw tasks::OperationCanceled();
    return *view;
}

}  // namespace

tasks::Task<void> AutoDialogue::PlayInternal(tasks::CancellationToken token) {
    const auto& steps = Config().Steps;
    Alive(View()).ShowContent();
    // The base constructor refuses an empty step list, so a first step exists.
    Alive(View()).Prepare(steps.front());
    co_await Alive(View()).PlayStart(token);
    for (const auto& step : steps) co_await Alive(View()).PlayDialogueStep(step, token);
    co_await Alive(View()).PlayEnd(token);
    Alive(View()).CompleteStep();
    Alive(View()).ResetView();
}

}  // namespace Meta::Dialogues::Core
