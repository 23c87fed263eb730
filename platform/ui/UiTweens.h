#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of UI values on the current tween runner. Each is linked to the object it
/// moves: destroying the object kills the tween without calling back into it. The
/// object is also the tween's target, so TweenRunner::KillTarget(object) stops it.
class UiTweens {
public:
    static tween::Tween FillAmount(Image* image, float end, float duration);
    static tween::Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static tween::Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
    static tween::Tween Fade(CanvasGroup* group, float end, float duration);
    /// The graphic's colour alpha; its rgb stays.
    static tween::Tween Fade(Graphic* graphic, float end, float duration);
    static tween::Tween ColorTo(Graphic* graphic, Color end, float duration);
};

}  // namespace engine::ui
