/*
 * Wraps a dialogue kind's PlayInternal with the checks and cancellation shared by all kinds.
 * Initialize readies the view before a play, Play hands out a token from a new source, and Cancel
 * signals that source.
 */
#include "Meta/Dialogues/Core/BaseDialogue.h"

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "platform/tasks/OperationCanceled.h"

#include <stdexcept>

namespace Meta::Dialogues::Core {

BaseDialogue::BaseDialogue(std::shared_ptr<const Configs::DialogueConfig> config, View::DialogueView* view)
    : _view(view), _config(std::move(config)) {
    if (!_config || _config->Steps.empty()) throw std::invalid_argument("[DIALOGUE]: a dialogue needs its steps");
    if (!view) throw std::invalid_argument("[DIALOGUE]: a dialogue needs its view");
}

void BaseDialogue::Initialize() {
    if (auto* view = View()) {
        view->HideContent();
        view->Lift(_config->LiftPercent);
    }
}

tasks::Task<void> BaseDialogue::Play() {
    // The view going with its scene ends the play later, maybe after the last owner let go.
    const auto self = weak_from_this().lock();
    // The source is replaced at each start, so a Cancel made before Play does not touch this run.
    _cts.Dispose();
    _cts = tasks::CancellationSource();
    const auto token = _cts.Token();
    bool canceled = false;
    try {
        co_await PlayInternal(token);
    } catch (const tasks::OperationCanceled&) {
        canceled = true;
    }
    // Reached only after a normal end or a cancellation; other exceptions go on to the awaiter.
    if (canceled) OnDialogCanceled();
}

void BaseDialogue::Cancel() { _cts.Cancel(); }

}  // namespace Meta::Dialogues::Core
