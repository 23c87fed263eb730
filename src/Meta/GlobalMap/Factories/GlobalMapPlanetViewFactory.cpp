/*
 * Stands between the map and the pool of planet views: Initialize starts the preload, views are
 * rented on request, and returned ones go back to the same pool. A return that comes too late,
 * after the pool or the view is gone, is absorbed here so that callers can clean up in any order.
 */
#include "Meta/GlobalMap/Factories/GlobalMapPlanetViewFactory.h"

#include "Meta/GlobalMap/Pools/GlobalMapPlanetViewPool.h"
#include "Utils/Pools/ObjectDisposedError.h"
#include "platform/core/Log.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::GlobalMap::Factories {

GlobalMapPlanetViewFactory::GlobalMapPlanetViewFactory(std::shared_ptr<Pools::GlobalMapPlanetViewPool> pool)
    : _pool(std::move(pool)) {
    if (!_pool) throw std::invalid_argument("GlobalMapPlanetViewFactory needs its pool");
}

void GlobalMapPlanetViewFactory::Initialize() {
    try {
        // Asks for 10 views at 1 per frame. Forget lets the task go, so an error that surfaces in
        // a later frame does not reach the catch below.
        _pool->PreloadAsync(PreloadCount, PreloadPerFrame).Forget();
    } catch (const std::logic_error& error) {
        // Without the scene's cancellation source the views are made on demand.
        core::Log(core::LogLevel::Warning, "GLOBAL MAP", std::string("GlobalMapPlanetViewFactory: ") + error.what());
    }
}

View::GlobalMapPlanetView* GlobalMapPlanetViewFactory::CreateView() { return _pool->Rent(); }

void GlobalMapPlanetViewFactory::ReturnViewToPool(View::GlobalMapPlanetView* view) {
    if (!view) return;
    try {
        _pool->Return(view);
    } catch (const Utils::Pools::ObjectDisposedError&) {
        // The pool can no longer take the view, so it is hidden here instead.
        if (auto* object = view->GetGameObject()) object->SetActive(false);
    } catch (const std::invalid_argument&) {
        // Destroyed with its scene: nothing to return.
    }
}

}  // namespace Meta::GlobalMap::Factories
