/*
 * Plays a configured scale animation on a press or a direct call to Play. Each run starts from the
 * config's start scale, and killing it puts that scale back.
 */
#include "UI/Animations/PunchButtonComponent.h"

#include "UI/Animations/ScaleTween.h"

#include "platform/engine/GameObject.h"

namespace UI::Animations {

void PunchButtonComponent::Awake() {
    if (!button) button = GetComponent<engine::ui::Button>();
}

engine::Transform* PunchButtonComponent::Transform() const {
    if (shouldOverrideTransform && overrideTransform) return overrideTransform.Get();
    return GetTransform();
}

void PunchButtonComponent::Play() {
    // Has to come first: killing the old tween runs its OnKill, which writes the old start scale
    // and would otherwise overwrite the new one.
    Stop();
    if (!config) return;
    engine::Transform* target = Transform();
    const engine::Vector3 start = config->StartPosition();
    target->SetLocalScale(start);
    engine::Handle<engine::Transform> targetHandle(target);
    engine::Handle<engine::GameObject> owner(GetGameObject());
    _tween = ScaleTween::To(target, config->EndPosition(), config->Duration());
    // The start scale is captured by value, so the reset still works if the config changes during
    // the run.
    _tween.SetEase(config->Curve())
        .SetLink([owner, targetHandle] { return owner.Get() && targetHandle.Get(); })
        .OnKill([targetHandle, start] {
            if (auto* t = targetHandle.Get()) t->SetLocalScale(start);
        });
}

void PunchButtonComponent::Stop() {
    if (!_tween.IsActive()) return;
    _tween.Kill();
    _tween = {};
}

void PunchButtonComponent::OnPointerDown(engine::ui::PointerEventData&) {
    if (!animationOnClickHandler) return;
    // With the check on, a missing button counts as not interactable and nothing plays.
    if (checkInteractable && !(button && button->IsInteractable())) return;
    Play();
}

}  // namespace UI::Animations
