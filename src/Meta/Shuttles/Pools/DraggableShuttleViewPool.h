#pragma once

#include "Meta/Shuttles/View/DraggableShuttleComponent.h"
#include "Meta/Shuttles/View/DraggableShuttleView.h"
#include "UI/Components/DraggableViews/DraggableObjectPool.h"

namespace Meta::Shuttles::Pools {

/// Shuttle items, copied from ShuttlesConfig::shuttleViewPrefab.
class DraggableShuttleViewPool final
    : public UI::Components::DraggableViews::DraggableObjectPool<View::DraggableShuttleView,
                                                                 View::DraggableShuttleComponent> {
public:
    using DraggableObjectPool::DraggableObjectPool;
};

}  // namespace Meta::Shuttles::Pools
