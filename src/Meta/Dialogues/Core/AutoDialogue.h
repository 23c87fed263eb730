#pragma once

#include "Meta/Dialogues/Core/BaseDialogue.h"
#include "platform/di/Args.h"

namespace Meta::Dialogues::Core {

/// Plays the steps in order; each advances on a tap or, when marked so, after its time.
class AutoDialogue : public BaseDialogue {
public:
    using Inject = di::Args<std::shared_ptr<const Configs::DialogueConfig>, std::shared_ptr<View::DialogueView>>;
    /// The view is held by the scene, not by the pointer.
    AutoDialogue(std::shared_ptr<const Configs::DialogueConfig> config, std::shared_ptr<View::DialogueView> view)
        : BaseDialogue(std::move(config), view.get()) {}

protected:
    tasks::Task<void> PlayInternal(tasks::CancellationToken token) override;
};

}  // namespace Meta::Dialogues::Core
