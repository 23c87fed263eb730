#pragma once

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"

namespace Meta::MetaInput::Services {

/// The lobby's pointer, read once a frame for the global map. Pointers that start over
/// the UI are left to the UI. Events carry screen points in pixels.
class IMetaInputService {
public:
    virtual ~IMetaInputService() = default;

    virtual core::Event<engine::Vector2>& OnPointerDown() = 0;
    virtual core::Event<engine::Vector2>& OnDrag() = 0;
    virtual core::Event<engine::Vector2>& OnHold() = 0;
    virtual core::Event<engine::Vector2>& OnPointerUp() = 0;
    /// Pinch growth or wheel delta; positive zooms in.
    virtual core::Event<float>& OnPan() = 0;

    virtual bool InputEnabled() const = 0;
    /// While off, the per-frame reading does nothing.
    virtual void SetInputEnabled(bool enabled) = 0;
    /// The stored pointer position is over a UI element.
    virtual bool IsPointerOverUI() = 0;
};

}  // namespace Meta::MetaInput::Services
