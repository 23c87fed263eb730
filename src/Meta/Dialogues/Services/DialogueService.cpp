/*
 * Shows one dialogue at a time and reports whether it played to its end. Each show has a shared
 * Playing record, held by the coroutine and, while current, by the service; its flags let
 * whichever side finishes first return the window, and the other skip it.
 */
#include "Meta/Dialogues/Services/DialogueService.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Dialogues/Logs/DialogueLog.h"

#include <stdexcept>

namespace Meta::Dialogues::Services {

DialogueService::DialogueService(std::shared_ptr<DialogueProvider> provider) : _provider(std::move(provider)) {
    if (!_provider) throw std::invalid_argument("DialogueService needs the dialogue provider");
}

tasks::Task<bool> DialogueService::ShowDialogue(std::shared_ptr<const Configs::DialogueConfig> config,
                                                DialogueMaker make) {
    // One dialogue at a time: the one still playing gives way.
    if (auto previous = std::exchange(_current, nullptr)) Stop(*previous);
    auto playing = std::make_shared<Playing>();
    playing->dialogue = make(*_provider, std::move(config));
    // Taken now, because the provider remembers only its latest window and the next show replaces
    // it.
    playing->window = _provider->GetWindow();
    _current = playing;
    GameLogs::GameDebug::Log<Logs::DialogueLog>("Show");
    // The service may go with its scene while the dialogue plays: `this` only while alive says so.
    auto provider = _provider;
    // The flag is owned by the service alone, so this expires with it; the provider is copied to
    // outlive it too.
    std::weak_ptr<bool> alive = _alive;
    co_await playing->dialogue->Play();
    if (!playing->returned) {
        playing->returned = true;
        provider->ReturnWindowToPool(playing->window.Get());
    }
    // The alive test must come first, as _current is a member. A newer show may already have put
    // its own record there, which has to stay.
    if (!alive.expired() && _current == playing) _current.reset();
    co_return !playing->canceled;
}

void DialogueService::Cancel() {
    if (auto current = std::exchange(_current, nullptr))
        Stop(*current);
    else
        _provider->ReturnWindowToPool(nullptr);
}

View::DialogueWindow* DialogueService::GetWindow() const { return _current ? _current->window.Get() : nullptr; }

void DialogueService::Stop(Playing& playing) {
    // Set before the cancel, which may resume ShowDialogue, where the flag decides the result.
    playing.canceled = true;
    playing.dialogue->Cancel();
    Return(playing);
}

void DialogueService::Return(Playing& playing) {
    if (playing.returned) return;
    playing.returned = true;
    _provider->ReturnWindowToPool(playing.window.Get());
}

}  // namespace Meta::Dialogues::Services
