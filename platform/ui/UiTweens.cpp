/*
 * Builds each UI tween from a getter and a setter for one property. The public functions differ
 * only in that pair; Make wraps it in a handle, starts the tween on the current runner and ties it
 * to the object.
 */
#include "platform/ui/UiTweens.h"

#include "platform/engine/Handle.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Reads and writes through a handle, so a destroyed target is never touched.
template <class Obj, class T, class Get, class Set>
tween::Tween Make(Obj* obj, T end, float duration, Get get, Set set) {
    // A null object starts nothing and yields a default-constructed Tween.
    if (!obj) return {};
    Handle<Obj> h(obj);
    // T comes from the type of `end`, so getter and setter must work with that type. Once the
    // object is gone the getter gives T{} and the setter does nothing.
    auto t = tween::TweenRunner::Current().To<T>([h, get]() -> T { return h ? get(*h.Get()) : T{}; },
                                                 [h, set](T v) {
                                                     if (h) set(*h.Get(), v);
                                                 },
                                                 end, duration);
    // The link tells the runner whether the object still exists.
    t.SetLink([h] { return h.Get() != nullptr; });
    t.SetTarget(obj);
    return t;
}

}  // namespace

tween::Tween UiTweens::FillAmount(Image* image, float end, float duration) {
    return Make(
        image, end, duration, [](Image& i) { return i.FillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); });
}

tween::Tween UiTweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Make(
        rect, end, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

tween::Tween UiTweens::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Make(
        rect, end, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

tween::Tween UiTweens::Fade(CanvasGroup* group, float end, float duration) {
    return Make(
        group, end, duration, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

// The overloads differ by pointer type alone, so a bare nullptr would be ambiguous.
tween::Tween UiTweens::Fade(Graphic* graphic, float end, float duration) {
    return Make(
        graphic, end, duration, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float v) {
            // The colour is read again at each step, so rgb changes made meanwhile by other code
            // survive; a start of (1, 0.5, 0, 1) faded to 0 ends at (1, 0.5, 0, 0).
            Color c = g.GetColor();
            c.a = v;
            g.SetColor(c);
        });
}

tween::Tween UiTweens::ColorTo(Graphic* graphic, Color end, float duration) {
    return Make(
        graphic, end, duration, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color v) { g.SetColor(v); });
}

}  // namespace engine::ui
