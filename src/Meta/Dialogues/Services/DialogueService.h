#pragma once

#include "Meta/Dialogues/Services/IDialogueService.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::Dialogues::Services {

/// Each Show keeps its own dialogue and window, so a cancelled or replaced dialogue
/// returns only its own window, once, however the shows overlap.
class DialogueService final : public IDialogueService, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<IDialogueService, di::IDisposable>;
    using Inject = di::Args<std::shared_ptr<DialogueProvider>>;
    explicit DialogueService(std::shared_ptr<DialogueProvider> provider);

    void Cancel() override;
    View::DialogueWindow* GetWindow() const override;
    /// Cancels what still plays when the scene ends.
    void Dispose() override { Cancel(); }

protected:
    tasks::Task<bool> ShowDialogue(std::shared_ptr<const Configs::DialogueConfig> config, DialogueMaker make) override;

private:
    struct Playing {
        std::shared_ptr<Core::IDialogue> dialogue;
        engine::Handle<View::DialogueWindow> window;
        bool canceled = false;
        bool returned = false;
    };

    /// Cancels `playing` and returns its window, once.
    void Stop(Playing& playing);
    void Return(Playing& playing);

    std::shared_ptr<DialogueProvider> _provider;
    std::shared_ptr<Playing> _current;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Meta::Dialogues::Services
