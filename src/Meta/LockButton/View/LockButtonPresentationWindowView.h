#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace Meta::LockButton::View {

/// The unlock popup: the padlock shakes and goes, a flash, the feature's icon and name grow
/// in, the texts fade and the icon flies to the feature's lobby button, where a second flash
/// marks its landing.
class LockButtonPresentationWindowView : public Windows::Common::BaseWindow {
public:
    engine::Transform* viewTransform = nullptr;
    engine::Transform* lockTransform = nullptr;
    engine::Transform* titleTransform = nullptr;
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Image> blink;
    engine::Handle<engine::ui::Image> titleBackground;
    engine::Handle<engine::ui::Text> titleText;
    engine::Handle<engine::ui::Text> descriptionText;
    engine::Handle<engine::ui::Image> background;
    float scaleDuration = 0.35f;
    float afterScaleDelay = 1.f;
    float flightDelay = 0.25f;
    float flightDuration = 0.5f;
    tween::AnimationCurve flightCurve;
    float blinkScaleDuration = 0.3f;
    float blinkFadeDuration = 0.3f;
    float blinkEndScale = 1.f;
    float lockShakeDuration = 0.3f;
    float lockDisableDelay = 0.2f;
    engine::Vector3 lockShakeAngle{0.f, 0.f, 20.f};
    float endFadeDuration = 0.25f;
    float endDelayDuration = 0.25f;

    float HalfBlinkScaleDuration() const { return blinkScaleDuration * 0.5f; }

    void SetTitle(const std::string& text);
    /// A sprite name; empty hides the icon.
    void SetIcon(const std::string& sprite);
    void SetDescription(const std::string& text);
    /// Plays the presentation; `finish` runs once when it ends or is killed (also when the
    /// view goes). Without a target the icon stays where it is and no landing flash plays.
    void PlayAnimationSequence(engine::Transform* target, std::function<void()> finish);
    void KillSequence();

private:
    tween::Sequence _sequence;
};

}  // namespace Meta::LockButton::View
