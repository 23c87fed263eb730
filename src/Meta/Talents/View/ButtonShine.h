#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Meta::Talents::View {

/// A light stripe that sweeps across a button again and again while it plays.
class ButtonShine : public engine::Component {
public:
    engine::Handle<engine::ui::Image> stripe;
    float sweepSeconds = 0.7f;
    float pauseSeconds = 0.8f;

    void Play(bool play);
    bool IsPlaying() const { return _playing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Sweep();

    bool _playing = false;
    tween::Tween _tween;
};

}  // namespace Meta::Talents::View
