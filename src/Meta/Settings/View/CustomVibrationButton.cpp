/*
 * Keeps the vibration setting, the knob and the on/off objects in step. A tap flips the
 * controller's state, asks for a haptic and starts a slide, and the stored tween blocks further
 * taps until it is cleared.
 */
#include "Meta/Settings/View/CustomVibrationButton.h"

#include "packages/vibration/IVibrationController.h"
#include "platform/tween/TweenRunner.h"

namespace Meta::Settings::View {

void CustomVibrationButton::Initialize(Vibration::IVibrationController& vibrationController) {
    _vibrationController = &vibrationController;
    // Listener id 0 means none, so a repeated call does not add a second listener.
    if (button && !_listener) _listener = button->OnClick().AddListener([this] { SwitchVibrationState(); });
    // The x found here counts as the on side, so the knob must stand there on entry: 60 gives 60
    // for on and -60 for off.
    if (circleTransform) _startX = circleTransform->AnchoredPosition().x;
    UpdateView(_vibrationController->IsVibrationEnabled(), true);
}

void CustomVibrationButton::DeInitialize() {
    if (button && _listener) button->OnClick().RemoveListener(_listener);
    _listener = 0;
    _vibrationController = nullptr;
}

void CustomVibrationButton::OnDestroy() { DeInitialize(); }

void CustomVibrationButton::UpdateView(bool state, bool force) {
    if (auto* knob = circleTransform.Get()) {
        const float x = state ? _startX : -_startX;
        if (_switchTween) _switchTween->Kill();
        _switchTween.reset();
        if (force) {
            knob->SetAnchoredPosition({x, knob->AnchoredPosition().y});
        } else {
            engine::Handle<engine::ui::RectTransform> target(knob);
            auto t = tween::TweenRunner::Current().To<float>(
                [target] { return target ? target->AnchoredPosition().x : 0.f; },
                [target](float v) {
                    if (target) target->SetAnchoredPosition({v, target->AnchoredPosition().y});
                },
                x, switchTime);
            t.SetEase(switchEase);
            t.SetLink([target] { return target.Get() != nullptr; });
            // The callback can outlive this component, so the life token is checked before the
            // member is touched.
            t.OnKill([this, life = std::weak_ptr<engine::detail::Life>(LifeToken())] {
                const auto alive = life.lock();
                if (alive && alive->alive) _switchTween.reset();
            });
            _switchTween = t;
        }
    }
    // The objects swap at once, without waiting for the slide.
    for (const auto& object : enabledObjects)
        if (object) object->SetActive(state);
    for (const auto& object : disabledObjects)
        if (object) object->SetActive(!state);
}

void CustomVibrationButton::SwitchVibrationState() {
    if (_switchTween || !_vibrationController) return;
    const bool state = !_vibrationController->IsVibrationEnabled();
    // Set before the haptic, so the request is made under the new setting.
    _vibrationController->SetVibrationState(state);
    _vibrationController->Haptic(sdk::HapticPreset::LightImpact);
    UpdateView(state, false);
}

}  // namespace Meta::Settings::View
