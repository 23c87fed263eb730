#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Vibration {

class IVibrationController;

/// An on/off switch for vibration: shows `enabledObject` while on and `disabledObject`
/// while off; a tap flips the choice and plays a light haptic.
class VibrationButton : public engine::Component {
public:
    /// Defaults to the button on the same object.
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> enabledObject;
    engine::Handle<engine::GameObject> disabledObject;

    void Initialize(std::shared_ptr<IVibrationController> controller);
    void DeInitialize();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Switch();
    void Show(bool state);
    void RemoveHandler();

    std::shared_ptr<IVibrationController> _controller;
    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace Vibration
