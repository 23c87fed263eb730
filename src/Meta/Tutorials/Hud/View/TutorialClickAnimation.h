#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Meta::Tutorials::Hud::View {

/// The tutorials' pointing hand: it taps by rocking about z between two angles.
class TutorialClickAnimation : public engine::Component {
public:
    // Listed as live so that whoever follows the hands (the autoplay bot) finds them
    // without a walk over the scene.
    TutorialClickAnimation();
    ~TutorialClickAnimation() override;

    engine::Handle<engine::ui::Image> Pointer;
    float Duration = 0.5f;
    float StartAngle = 0;
    float EndAngle = 60;

    /// Taps without end: to StartAngle, to EndAngle and back, each over Duration.
    void Run();
    bool IsRunning() const { return _tapping.IsActive(); }
    void Draw(bool state);
    tween::Tween FadeInFromZero(float duration);
    /// Mirrors the pointer horizontally; twice restores it.
    void ReversePointer();
    /// Ends its tweens and destroys the hand.
    void Dispose();
    /// Where a tap on what the hand points at goes, in screen pixels: the fingertip, which
    /// sits on the anchor whatever the rocking or mirroring (the pointer image hangs below
    /// it). Zero while the hand is on no canvas.
    engine::Vector2 TapScreenPoint() const;

protected:
    void OnDestroy() override;

private:
    tween::Sequence _tapping;
    tween::Tween _fadeIn;
};

}  // namespace Meta::Tutorials::Hud::View
