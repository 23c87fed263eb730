#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI::Components {

/// A decline link that fades in late, so the player sees the offer first, and then
/// takes one click per showing.
class NoThanksButton : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    static constexpr float FadeDuration = 0.3f;

    /// Defaults to the text on the same object.
    engine::Handle<engine::ui::Text> label;
    core::Event<> OnClick;

    bool IsShowed() const { return _isShowed; }

    /// Fades the label in over 0.3 s after `delay` seconds; clickable once it is in.
    /// A fade still running is replaced.
    void Show(float delay);
    /// Stops the fade and hides the label at once.
    void Hide();
    void SetText(const std::string& text);

    void OnPointerClick(engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ui::Text* ResolveLabel();

    bool _isShowed = false;
    bool _isClicked = false;
    tween::Tween _labelTween;
};

}  // namespace UI::Components
