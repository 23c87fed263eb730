#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

/// Raises OnClick when tapped while interactable and active.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button();
    ~Button() override;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    UiEvent<>& OnClick() { return _onClick; }
    /// A click as the player would make it (ignored when not interactable or inactive).
    void Press();

    void OnPointerClick(PointerEventData& e) override;

private:
    UiEvent<> _onClick;
};

}  // namespace engine::ui
