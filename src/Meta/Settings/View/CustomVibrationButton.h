#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <vector>

namespace Vibration {
class IVibrationController;
}

namespace Meta::Settings::View {

/// The vibration switch: its knob slides between its authored x (on) and the mirrored x
/// (off); a tap while the knob moves is ignored.
class CustomVibrationButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    std::vector<engine::Handle<engine::GameObject>> enabledObjects;
    std::vector<engine::Handle<engine::GameObject>> disabledObjects;
    engine::Handle<engine::ui::RectTransform> circleTransform;
    float switchTime = 0.2f;
    tween::Ease switchEase = tween::Ease::InOutSine;

    /// The controller must outlive the switch's use (until DeInitialize).
    void Initialize(Vibration::IVibrationController& vibrationController);
    void DeInitialize();
    /// A forced update jumps; else the knob slides over `switchTime`.
    void UpdateView(bool state, bool force);
    void SwitchVibrationState();
    bool IsSwitching() const { return _switchTween.has_value(); }

protected:
    void OnDestroy() override;

private:
    std::optional<tween::Tween> _switchTween;
    float _startX = 0;
    Vibration::IVibrationController* _vibrationController = nullptr;
    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace Meta::Settings::View
