#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Meta::Tutorials::Hud::View {

/// A ring that keeps swelling and fading out from a button, calling for a tap.
class PulsationAnimation : public engine::Component {
public:
    engine::Handle<engine::ui::Image> Pulsation;
    float Delay = 0.5f;
    float Duration = 0.75f;
    float MinScale = 0.8f;
    float MaxScale = 1.5f;

    void Play(bool state) { state ? Run() : Stop(); }
    /// Does nothing while it runs already.
    void Run();
    void Stop();
    bool IsRunning() const { return _running; }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    bool _running = false;
    tween::Sequence _sequence;
};

}  // namespace Meta::Tutorials::Hud::View
