#pragma once

#include "platform/tasks/Task.h"

namespace Meta::GlobalMap::View {
class GlobalMapUiCamera;
}

namespace Meta::GlobalMap::Services {

class IGlobalMapUiCameraService {
public:
    virtual ~IGlobalMapUiCameraService() = default;
    /// Makes the camera from its template at the origin; completes at once.
    virtual tasks::Task<> Initialize() = 0;
    /// Null before Initialize.
    virtual View::GlobalMapUiCamera* GetCamera() const = 0;
};

}  // namespace Meta::GlobalMap::Services
