/*
 * Hands out draggable shuttle views from a pool and takes them back. CreateView gives a raw
 * pointer rented from the pool, which the user returns through ReturnViewToPool. Initialize starts
 * filling the pool ahead of use.
 */
#include "Meta/Shuttles/Factories/DraggableShuttleViewsFactory.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Factories {

DraggableShuttleViewsFactory::DraggableShuttleViewsFactory(std::shared_ptr<Pools::DraggableShuttleViewPool> pool)
    : DraggableViewFactory(std::move(pool)) {
    // Tests the base class member, because the parameter has been moved from and is null by now.
    if (!Pool) throw std::invalid_argument("DraggableShuttleViewsFactory needs its pool");
}

// The preload is started but not awaited, so it may still be running when Initialize returns.
void DraggableShuttleViewsFactory::Initialize() { Pool->PreloadAsync(PreloadCount, PreloadThreshold).Forget(); }

View::DraggableShuttleView* DraggableShuttleViewsFactory::CreateView() { return Pool->Rent(); }

void DraggableShuttleViewsFactory::ReturnViewToPool(View::DraggableShuttleView* view) {
    if (view) Pool->Return(view);
}

}  // namespace Meta::Shuttles::Factories
