#pragma once

#include "platform/tasks/Task.h"

namespace Meta::GlobalMap::View {
class GlobalMapCamera;
}

namespace Meta::GlobalMap::Services {

class IGlobalMapCameraService {
public:
    virtual ~IGlobalMapCameraService() = default;
    /// Makes the camera from its template at the origin; completes at once.
    virtual tasks::Task<> Initialize() = 0;
    /// Null before Initialize.
    virtual View::GlobalMapCamera* GetCamera() const = 0;
};

}  // namespace Meta::GlobalMap::Services
