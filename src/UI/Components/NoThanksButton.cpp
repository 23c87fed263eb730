/*
 * Fades the label in through a tween whose completion opens the button for one click; Hide or
 * destruction kills that tween.
 */
#include "UI/Components/NoThanksButton.h"

#include "platform/ui/UiTweens.h"

namespace UI::Components {

void NoThanksButton::Awake() { ResolveLabel(); }

engine::ui::Text* NoThanksButton::ResolveLabel() {
    // Also from Show: a scene may call it before the component has woken up.
    if (!label) label = GetComponent<engine::ui::Text>();
    return label.Get();
}

void NoThanksButton::Show(float delay) {
    // The old tween goes first, so its completion can't open the button during the new delay.
    _labelTween.Kill();
    if (!ResolveLabel()) return;
    _labelTween = engine::ui::UiTweens::Fade(label.Get(), 1.f, FadeDuration);
    _labelTween.SetDelay(delay).OnComplete([this] {
        _isShowed = true;
        // Cleared only here, so a used click is given back by the next completed Show, not by
        // Hide.
        _isClicked = false;
    });
}

void NoThanksButton::Hide() {
    _labelTween.Kill();
    if (ResolveLabel()) {
        engine::Color c = label->GetColor();
        c.a = 0;
        label->SetColor(c);
    }
    _isShowed = false;
}

void NoThanksButton::SetText(const std::string& text) {
    if (ResolveLabel()) label->SetText(text);
}

void NoThanksButton::OnPointerClick(engine::ui::PointerEventData&) {
    if (!_isShowed || _isClicked) return;
    _isClicked = true;
    OnClick.Raise();
}

// The tween's callback captures this, so it must not outlive the component.
void NoThanksButton::OnDestroy() { _labelTween.Kill(); }

}  // namespace UI::Components
