#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::LockButton::View {

/// A short note over a locked feature button: fades in, stays, fades out. Pressing the
/// button again while it shows does not restart it.
class LockButtonNotificationView : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> Group;
    engine::Handle<engine::ui::Text> descriptionText;
    float FadeDuration = 0.5f;
    float StayDuration = 2.f;

    void Show();
    /// Tweens the group's alpha to `value`.
    tween::Tween Fade(float value, float duration);
    void SetDescription(const std::string& text);
    bool IsShowing() const { return _isShowing; }

    void OnDestroy() override;

private:
    bool _isShowing = false;
    tween::Sequence _sequence;
};

}  // namespace Meta::LockButton::View
