#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/sdk/Haptics/HapticPreset.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace Vibration {

class IVibrationController;

/// A sample: a button that plays its preset.
class SimpleVibrationButtonExample : public engine::Component {
public:
    /// Defaults to the button on the same object.
    engine::Handle<engine::ui::Button> button;
    sdk::HapticPreset preset = sdk::HapticPreset::Selection;

    void Initialize(std::shared_ptr<IVibrationController> controller);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IVibrationController> _controller;
    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace Vibration
