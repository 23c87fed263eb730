#pragma once

#include "Meta/Dialogues/Core/IDialogue.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationSource.h"

#include <memory>

namespace Meta::Dialogues::Configs {
struct DialogueConfig;
}
namespace Meta::Dialogues::View {
class DialogueView;
}

namespace Meta::Dialogues::Core {

/// What every dialogue kind shares: its config, its view and the cancellation of a play.
class BaseDialogue : public IDialogue, public std::enable_shared_from_this<BaseDialogue> {
public:
    BaseDialogue(std::shared_ptr<const Configs::DialogueConfig> config, View::DialogueView* view);

    /// Plays with a fresh cancellation source; a cancelled play ends without an error. A
    /// dialogue held by a shared pointer lives until its play has ended.
    tasks::Task<void> Play() override;
    /// Hides the content and lifts the box.
    void Initialize() override;
    void Cancel() override;

protected:
    virtual tasks::Task<void> PlayInternal(tasks::CancellationToken token) = 0;
    virtual void OnDialogCanceled() {}

    /// Null once the view is gone.
    View::DialogueView* View() const { return _view.Get(); }
    const Configs::DialogueConfig& Config() const { return *_config; }

private:
    engine::Handle<View::DialogueView> _view;
    std::shared_ptr<const Configs::DialogueConfig> _config;
    tasks::CancellationSource _cts;
};

}  // namespace Meta::Dialogues::Core
