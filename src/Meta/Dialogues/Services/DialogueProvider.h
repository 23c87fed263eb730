#pragma once

#include "Meta/Dialogues/Factories/DialogueFactory.h"
#include "Meta/Dialogues/Factories/DialogueWindowFactory.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <stdexcept>

namespace Meta::Dialogues::Services {

/// Puts a dialogue into a rented window.
class DialogueProvider {
public:
    using Inject =
        di::Args<std::shared_ptr<Factories::DialogueFactory>, std::shared_ptr<Factories::DialogueWindowFactory>>;
    DialogueProvider(std::shared_ptr<Factories::DialogueFactory> dialogueFactory,
                     std::shared_ptr<Factories::DialogueWindowFactory> windowFactory)
        : _dialogueFactory(std::move(dialogueFactory)), _windowFactory(std::move(windowFactory)) {
        if (!_dialogueFactory || !_windowFactory) throw std::invalid_argument("DialogueProvider needs its factories");
    }

    /// A window from the pool with the dialogue built and initialised on its view; both
    /// are kept as the current ones.
    template <class TDialogue>
    std::shared_ptr<TDialogue> GetDialogue(std::shared_ptr<const Configs::DialogueConfig> config) {
        View::DialogueWindow* window = _windowFactory->CreateWindow();
        auto* view = window->Dialogue();
        if (!view) {
            _windowFactory->ReturnWindowToPool(window);
            throw std::runtime_error("[DIALOGUE]: the dialogue window has no view");
        }
        std::shared_ptr<TDialogue> dialogue;
        try {
            dialogue = _dialogueFactory->CreateDialogue<TDialogue>(std::move(config), *view);
            dialogue->Initialize();
        } catch (...) {
            _windowFactory->ReturnWindowToPool(window);
            throw;
        }
        _window = window;
        _dialogue = dialogue;
        return dialogue;
    }

    /// Returns `window` (null, or gone: nothing).
    void ReturnWindowToPool(View::DialogueWindow* window) {
        if (_window.Get() == window) _window = {};
        _windowFactory->ReturnWindowToPool(window);
    }
    /// The current window; null when none is rented.
    View::DialogueWindow* GetWindow() const { return _window.Get(); }

private:
    std::shared_ptr<Factories::DialogueFactory> _dialogueFactory;
    std::shared_ptr<Factories::DialogueWindowFactory> _windowFactory;
    engine::Handle<View::DialogueWindow> _window;
    std::shared_ptr<void> _dialogue;
};

}  // namespace Meta::Dialogues::Services
