/*
 * Animates the alpha of the window's canvas group with one tween and waits for it to end. A show
 * first places the window and makes it transparent, while a hide starts from whatever alpha the
 * group has. The tween's callbacks hold weak handles, so a window destroyed halfway is left alone.
 */
#include "packages/windows/Transitions/Implementation/FadeTransition.h"

#include "packages/windows/Transitions/Implementation/CustomEase.h"
#include "packages/windows/Transitions/Implementation/TweenWait.h"
#include "packages/windows/Transitions/Implementation/WindowParts.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <stdexcept>

namespace Windows::Transitions::Implementation {

tasks::Task<void> FadeTransition::Execute(bool show, Common::IWindow& window,
                                          std::shared_ptr<const TransitionSetting> setting, TransitionData) {
    auto parts = WindowParts::Of(window);
    if (!parts.group) throw std::runtime_error("The window has no canvas group to fade");
    // A fade has a single value to ease, so only the x curve is demanded.
    CustomEase::RequireCurves(*setting, false);
    if (show) {
        parts.go->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
        parts.rect->SetAnchoredPosition(setting->TransitionPosition);
        // Alpha drops to 0 before activation; otherwise the window could flash at its old alpha
        // before the tween's first step.
        parts.group->SetAlpha(0.f);
        parts.go->SetActive(true);
    }
    auto group = parts.group;
    auto t = tween::TweenRunner::Current().To<float>([group] { return group.Get() ? group->Alpha() : 0.f; },
                                                     [group](float a) {
                                                         if (auto* g = group.Get()) g->SetAlpha(a);
                                                     },
                                                     show ? 1.f : 0.f, setting->Duration);
    if (setting->CustomEase) {
        t.SetEase(*setting->CustomEaseX);
    } else {
        t.SetEase(setting->EaseType);
    }
    parts.Link(t);
    auto finished = TweenWait::Until(t);
    co_await finished;
}

}  // namespace Windows::Transitions::Implementation
