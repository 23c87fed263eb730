#pragma once

#include "UI/Animations/AnimationSettingsConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"

#include <memory>

namespace UI::Animations {

/// Plays a shared scale animation when the pointer goes down on the button; however
/// the animation ends, the scale is put back to the config's start.
class PunchButtonComponent : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    std::shared_ptr<const AnimationSettingsConfig> config;
    /// Defaults to the button on the same object.
    engine::Handle<engine::ui::Button> button;
    bool animationOnClickHandler = true;
    bool checkInteractable = true;
    bool shouldOverrideTransform = false;
    engine::Handle<engine::Transform> overrideTransform;

    bool ShouldOverrideTransform() const { return shouldOverrideTransform; }
    /// The override when it is set and present, else this object's own transform.
    engine::Transform* Transform() const;
    const tween::Tween& CurrentTween() const { return _tween; }

    void Play();
    void Stop();

    void OnPointerDown(engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    tween::Tween _tween;
};

}  // namespace UI::Animations
