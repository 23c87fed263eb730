/*
 * Declares the world hint component, whose one stored sequence is shared by starting, stopping and
 * the running check.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace Meta::Tutorials::Hud::View {

/// A hint written in the world that pulses its alpha until stopped.
class TutorialInGameText : public engine::Component {
public:
    engine::Handle<engine::ui::Text> Message;
    // Length of a whole pulse, down and up; each half takes Period * 0.5.
    float Period = 0.5f;
    float MaxAlpha = 1;
    float MinAlpha = 0.5f;

    void Run();
    void Stop();
    bool IsRunning() const { return _pulsation.IsActive(); }
    tween::Tween Fade(float alpha, float duration);
    void Dispose();

protected:
    // The loop has no end of its own, so it is killed with the component.
    void OnDestroy() override { _pulsation.Kill(); }

private:
    tween::Sequence _pulsation;
};

}  // namespace Meta::Tutorials::Hud::View
