#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

/// Colours a selectable's target graphic takes in each state (multiplied into it).
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
};

/// Base of controls the player can use. Interactable only when its own flag is set and
/// no canvas group above forbids it; its target graphic is tinted by state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v);
    /// The own flag and every canvas group above allow interaction.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* g) { _target = g; }
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition t) { _transition = t; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& c) { _colors = c; }

    State CurrentState() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Puts the tint of the current state on at once.
    void ApplyStateInstantly();

private:
    Color StateColor(State s) const;

    bool _interactable = true;
    Handle<Graphic> _target;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    bool _pressed = false;
    bool _hovered = false;
    Color _fadeFrom = Color::White();
    float _fadeTime = 0;
    State _shownState = State::Normal;
};

}  // namespace engine::ui
