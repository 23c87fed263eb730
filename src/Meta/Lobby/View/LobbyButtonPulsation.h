#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Meta::Lobby::View {

/// A tutorial's call to press a button: its object swells and shrinks until stopped.
class LobbyButtonPulsation : public engine::Component {
public:
    float scale = 1.12f;
    float halfPeriod = 0.45f;

    void Play(bool state);
    bool IsPlaying() const { return _tween.IsActive(); }

    void OnDestroy() override { Play(false); }

private:
    tween::Tween _tween;
};

}  // namespace Meta::Lobby::View
