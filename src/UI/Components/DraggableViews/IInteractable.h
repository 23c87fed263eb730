/*
 * Lets callers switch interaction on or off without knowing the concrete type.
 */
#pragma once

namespace UI::Components::DraggableViews {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void MakeInteractive(bool state) = 0;
};

}  // namespace UI::Components::DraggableViews
