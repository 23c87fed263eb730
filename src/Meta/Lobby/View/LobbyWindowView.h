#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Lobby::View {

/// The lobby's window: the planet the next run goes to and the Play button.
class LobbyWindowView : public Windows::Common::BaseWindow {
public:
    engine::Handle<engine::ui::Button> playButton;
    engine::Handle<engine::ui::Text> planetText;

    /// Raised on every tap of the Play button.
    core::Event<>& PlayButtonListener() { return _playButtonListener; }
    void CallPlayButtonEvent() { _playButtonListener.Raise(); }
    void SetPlanetText(const std::string& text) {
        if (auto* label = planetText.Get()) label->SetText(text);
    }
    void SetPlayInteractable(bool interactable) {
        if (auto* button = playButton.Get()) button->SetInteractable(interactable);
    }

private:
    core::Event<> _playButtonListener;
};

}  // namespace Meta::Lobby::View
