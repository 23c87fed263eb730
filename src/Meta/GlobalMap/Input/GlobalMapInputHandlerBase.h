#pragma once

#include "Meta/GlobalMap/Input/IGlobalMapInputHandler.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <vector>

namespace Game::Camera::Providers {
class CamerasProvider;
}
namespace Meta::GlobalMap::View {
class GlobalMapCamera;
}

namespace Meta::GlobalMap::Input {

/// What the three handlers share: the map camera found at initialisation and the
/// subscriptions Dispose drops.
class GlobalMapInputHandlerBase : public IGlobalMapInputHandler {
public:
    static constexpr float RaycastDistance = 50.f;

    void Dispose() override { _subscriptions.clear(); }

protected:
    explicit GlobalMapInputHandlerBase(std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras);

    /// The registered map camera; null after the error log "GlobalMapCamera not found".
    View::GlobalMapCamera* FindCamera();
    View::GlobalMapCamera* Camera() const { return _camera.Get(); }
    void Keep(core::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

private:
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> _cameras;
    engine::Handle<View::GlobalMapCamera> _camera;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::GlobalMap::Input
