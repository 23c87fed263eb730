/*
 * Runs an endless colour sequence on one image and puts the default colour back when it stops.
 * StartAnimation may be called again at any time, since it kills the running sequence before
 * building another.
 */
#include "Meta/RecipeExecution/View/ChangeColorsInImageAnimationHandler.h"

#include "platform/engine/GameObject.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiTweens.h"

namespace Meta::RecipeExecution::View {

void ChangeColorsInImageAnimationHandler::Reset() {
    if (!image) image = GetComponent<engine::ui::Image>();
    if (auto* target = image.Get()) defaultColor = target->GetColor();
}

void ChangeColorsInImageAnimationHandler::StartAnimation() {
    _tween.Kill();
    auto* target = image.Get();
    if (!target) return;
    // Restarting midway would otherwise leave a half-blended colour as the starting point; with an
    // empty list the image just keeps the default.
    target->SetColor(defaultColor);
    if (colors.empty()) return;
    _tween = tween::TweenRunner::Current().CreateSequence();
    for (const auto& color : colors)
        _tween.Append(engine::ui::UiTweens::ColorTo(target, color, oneColorChangeDuration));
    // The link ends the tween once this component is gone, as a handle turns false then while a
    // raw pointer would not.
    const engine::Handle<ChangeColorsInImageAnimationHandler> self(this);
    _tween.SetLink([self] { return static_cast<bool>(self); });
    _tween.SetLoops(-1);
    _tween.Play();
}

void ChangeColorsInImageAnimationHandler::StopAnimation() {
    if (auto* target = image.Get()) target->SetColor(defaultColor);
    _tween.Kill();
    _tween = {};
}

void ChangeColorsInImageAnimationHandler::OnDestroy() { _tween.Kill(); }

}  // namespace Meta::RecipeExecution::View
