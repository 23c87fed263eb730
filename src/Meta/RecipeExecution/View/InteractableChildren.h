#pragma once

#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/engine/GameObject.h"

namespace Meta::RecipeExecution::View {

/// MakeInteractive on every active interactable part under `root`, other than `self`.
class InteractableChildren {
public:
    static void MakeInteractive(engine::GameObject& root, bool state,
                                const UI::Components::DraggableViews::IInteractable* self = nullptr) {
        for (auto* part : root.GetComponentsInChildren<UI::Components::DraggableViews::IInteractable>(false))
            if (part != self) part->MakeInteractive(state);
    }
};

}  // namespace Meta::RecipeExecution::View
