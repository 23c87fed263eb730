/*
 * Lets tutorial steps show automatic dialogues without blocking their Run. Say starts the dialogue
 * and forgets its task; the overload with a callback wraps that task in a coroutine that holds the
 * step's token until the dialogue is over.
 */
#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

/// A step that has the robot say something: Say shows a dialogue without waiting for it.
/// A completion callback runs only while the step has not ended.
template <class TConfig>
class DialogableStep : public Base::TutorialStepBase<TConfig> {
public:
    DialogableStep(std::shared_ptr<TConfig> config, std::shared_ptr<Dialogues::Services::IDialogueService> dialogues)
        : Base::TutorialStepBase<TConfig>(std::move(config)), _dialogues(std::move(dialogues)) {
        if (!_dialogues) throw std::invalid_argument("DialogableStep needs the dialogue service");
    }

protected:
    void Say(std::shared_ptr<const Dialogues::Configs::DialogueConfig> dialogue) {
        _dialogues->template Show<Dialogues::Core::AutoDialogue>(std::move(dialogue)).Forget();
    }
    // The token is taken now, while the step runs, so the callback stays tied to this step however
    // long the dialogue lasts.
    void Say(std::shared_ptr<const Dialogues::Configs::DialogueConfig> dialogue, std::function<void()> onComplete) {
        AwaitDialogue(_dialogues->template Show<Dialogues::Core::AutoDialogue>(std::move(dialogue)),
                      std::move(onComplete), this->StepToken())
            .Forget();
    }
    Dialogues::Services::IDialogueService& Dialogues() const { return *_dialogues; }

private:
    // Static, with parameters taken by value: the coroutine keeps its own copies and never touches
    // the step itself, which may be gone when the dialogue ends.
    static tasks::Task<void> AwaitDialogue(tasks::Task<bool> dialogue, std::function<void()> onComplete,
                                           tasks::CancellationToken token) {
        // The bool result is ignored, so onComplete runs for true and false alike; an exception
        // from the dialogue skips it.
        co_await dialogue;
        if (!token.IsCancellationRequested() && onComplete) onComplete();
    }

    std::shared_ptr<Dialogues::Services::IDialogueService> _dialogues;
};

}  // namespace Meta::Tutorials::Steps
