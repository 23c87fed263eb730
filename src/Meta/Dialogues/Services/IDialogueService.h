#pragma once

#include "Meta/Dialogues/Core/IDialogue.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>

namespace Meta::Dialogues::Configs {
struct DialogueConfig;
}
namespace Meta::Dialogues::View {
class DialogueWindow;
}
namespace Meta::Dialogues::Services {
class DialogueProvider;
}

namespace Meta::Dialogues::Services {

/// Plays one dialogue at a time in a pooled window over the windows.
class IDialogueService {
public:
    using DialogueMaker = std::function<std::shared_ptr<Core::IDialogue>(
        DialogueProvider&, std::shared_ptr<const Configs::DialogueConfig>)>;

    virtual ~IDialogueService() = default;

    /// Shows the dialogue of kind TDialogue (AutoDialogue). The task ends when it has
    /// played, with true, or when it was cancelled or replaced by the next Show, with
    /// false; never with an error for either.
    template <class TDialogue>
    tasks::Task<bool> Show(std::shared_ptr<const Configs::DialogueConfig> config);
    /// Cancels the playing dialogue, if any, and returns its window to the pool.
    virtual void Cancel() = 0;
    /// The window of the playing dialogue (for raycast holes); null when none plays.
    virtual View::DialogueWindow* GetWindow() const = 0;

protected:
    virtual tasks::Task<bool> ShowDialogue(std::shared_ptr<const Configs::DialogueConfig> config,
                                           DialogueMaker make) = 0;
};

}  // namespace Meta::Dialogues::Services

#include "Meta/Dialogues/Services/DialogueProvider.h"

namespace Meta::Dialogues::Services {

template <class TDialogue>
tasks::Task<bool> IDialogueService::Show(std::shared_ptr<const Configs::DialogueConfig> config) {
    return ShowDialogue(
        std::move(config), [](DialogueProvider& provider, std::shared_ptr<const Configs::DialogueConfig> c) {
            return std::static_pointer_cast<Core::IDialogue>(provider.GetDialogue<TDialogue>(std::move(c)));
        });
}

}  // namespace Meta::Dialogues::Services
