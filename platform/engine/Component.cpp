/*
 * Passes changes of the enabled switch and visibility-check requests on to the World, notifying it
 * about a particular component only while that component is attached to a game object.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again returns here, so the World hears only about real changes.
    if (_enabled == enabled) return;
    _enabled = enabled;
    World::TouchEnabled();
    if (_gameObject) World::Get().OnComponentEnabledChanged(this);
}

void Component::RequestVisibilityCheck() {
    if (_gameObject) World::Get().QueueVisibilityCheck(this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

}  // namespace engine
