#pragma once

#include "platform/math/Vector2.h"
#include "platform/tasks/Task.h"

namespace Meta::GlobalMap::View {
class GlobalMapBoundariesView;
}

namespace Meta::GlobalMap::Services {

/// The box the map camera stays in.
class IGlobalMapBoundariesService {
public:
    virtual ~IGlobalMapBoundariesService() = default;
    virtual tasks::Task<> Initialize() = 0;
    /// Half-extents become size + 2 · offset on each axis, around the origin.
    virtual void SetBoundaries(engine::Vector2 size) = 0;
    /// Null before Initialize.
    virtual View::GlobalMapBoundariesView* GetBoundaries() const = 0;
};

}  // namespace Meta::GlobalMap::Services
