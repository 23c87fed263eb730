#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace Meta::LockButton::View {

/// The unlock popup: the padlock goes, the feature's icon and name grow in, then the icon
/// flies to the feature's lobby button.
class LockButtonPresentationWindowView : public Windows::Common::BaseWindow {
public:
    engine::Transform* viewTransform = nullptr;
    engine::Transform* lockTransform = nullptr;
    engine::Handle<engine::ui::Text> titleText;
    float lockShakeDuration = 0.3f;
    float lockDisableDelay = 0.2f;
    float scaleDuration = 0.35f;
    float afterScaleDelay = 1.f;
    float flightDelay = 0.25f;
    float flightDuration = 0.5f;
    float endDelayDuration = 0.25f;

    void SetTitle(const std::string& text);
    /// Plays the presentation; `finish` runs once when it ends or is killed (also when the
    /// view goes). Without a target the icon stays where it is.
    void PlayAnimationSequence(engine::Transform* target, std::function<void()> finish);
    void KillSequence();

private:
    tween::Sequence _sequence;
};

}  // namespace Meta::LockButton::View
