#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Game/Camera/CamerasType.h"
#include "Infrastructure/Cameras/BaseCamera.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <map>
#include <string>

namespace Game::Camera::Providers {

/// The cameras of one scene, at most one per kind, registered as their creators make
/// them and found by everyone who needs a camera.
class CamerasProvider final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using CamerasMap = std::map<CamerasType, engine::Handle<Infrastructure::Cameras::BaseCamera>>;

    /// Adds the camera under its kind; a taken kind keeps the first camera and logs.
    void RegisterCamera(CamerasType type, Infrastructure::Cameras::BaseCamera* camera);

    /// True with the camera when one of `type` is registered and is a `TCamera`. An
    /// unregistered kind logs "No camera type for {type} found."; the wrong class does not.
    template <class TCamera>
    bool TryGetCamera(CamerasType type, TCamera*& requestedCamera) const {
        requestedCamera = nullptr;
        Infrastructure::Cameras::BaseCamera* found = Find(type);
        if (!found) return false;
        requestedCamera = dynamic_cast<TCamera*>(found);
        return requestedCamera != nullptr;
    }

    const CamerasMap& Cameras() const { return _camerasMap; }

private:
    /// The registered camera, or null after logging its absence.
    Infrastructure::Cameras::BaseCamera* Find(CamerasType type) const;

    CamerasMap _camerasMap;
};

}  // namespace Game::Camera::Providers
