#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <optional>
#include <vector>

namespace UI::Components {

/// Switches off the behaviours and particle effects under its object while the
/// object's renderer is seen by no camera, so objects out of view cost no work.
class BehavioursVisibilityHandler : public engine::Component {
public:
    /// Destroyed entries are skipped.
    std::vector<engine::Handle<engine::Component>> objects;

    /// What the editor does when the component is added: every behaviour and particle
    /// system of each direct child, appended in child order.
    void CollectFromChildren();
    /// Behaviours are enabled or disabled; particle systems have their objects
    /// (de)activated; renderers and transforms are left alone. Writes one log line.
    void SetComponentsEnabled(bool enabled);

    void OnBecameVisible() { SetComponentsEnabled(true); }
    void OnBecameInvisible() { SetComponentsEnabled(false); }

protected:
    /// The engine marks renderers visible when drawn; a change is reported here.
    void LateUpdate() override;

private:
    std::optional<bool> _visible;
};

}  // namespace UI::Components
