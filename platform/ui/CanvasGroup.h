#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/UiGeneration.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// Alpha, interactability and raycast blocking for a whole subtree. Groups multiply down
/// the hierarchy (alpha) or any one switches the subtree off (interactable, blocks
/// raycasts); a group with `ignoreParentGroups` ends the inheritance above it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { UiGeneration::Set(_interactable, v); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { UiGeneration::Set(_blocksRaycasts, v); }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { UiGeneration::Set(_ignoreParentGroups, v); }

    /// Product of the alphas of the enabled groups on `go` and its parents.
    static float InheritedAlpha(const GameObject* go);
    /// False when an enabled group on `go` or its parents is not interactable.
    static bool AllowsInteraction(const GameObject* go);
    /// False when an enabled group on `go` or its parents does not block raycasts.
    static bool AllowsRaycasts(const GameObject* go);

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
