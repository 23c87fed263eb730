/*
 * Keeps a map from planet id to the marker rented for that planet. `GetViewToPlanet` reuses a live
 * marker or rents one, and `UpdateActiveToPlanets` compares the map with the mining list and gives
 * back the markers that no longer belong. The map holds handles, because a marker can be destroyed
 * with its scene while its entry is still here.
 */
#include "Meta/Shuttles/Factories/ShuttleProgressViewFactory.h"

#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "platform/engine/Transform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Factories {

ShuttleProgressViewFactory::ShuttleProgressViewFactory(std::shared_ptr<Pools::ShuttleProgressViewPool> pool)
    : _pool(std::move(pool)) {
    if (!_pool) throw std::invalid_argument("ShuttleProgressViewFactory needs its pool");
    _planetIdsToReturn.reserve(PreloadCount);
}

void ShuttleProgressViewFactory::Initialize() { _pool->PreloadAsync(PreloadCount, PreloadThreshold).Forget(); }

View::ShuttleProgressView* ShuttleProgressViewFactory::GetViewToPlanet(const std::string& planetId,
                                                                       engine::Transform* parent) {
    if (auto it = _activeViews.find(planetId); it != _activeViews.end()) {
        if (auto* view = it->second.Get()) return view;
        // The marker went with its scene object: a new one takes its place.
        _activeViews.erase(it);
    }
    return CreateShuttleProgressView(planetId, parent);
}

View::ShuttleProgressView* ShuttleProgressViewFactory::CreateShuttleProgressView(const std::string& planetId,
                                                                                 engine::Transform* parent) {
    // A failed rent leaves before the map is touched, so no entry is made for the planet.
    auto* view = _pool->Rent();
    if (!view) return nullptr;
    auto* transform = view->GetTransform();
    transform->SetParent(parent, false);
    // A pooled marker may still carry the transform of its last use, so rotation, scale and
    // position are reset under the new parent.
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale({1.f, 1.f, 1.f});
    transform->SetLocalPosition(engine::Vector3());
    _activeViews[planetId] = view;
    return view;
}

// Only looks: a destroyed marker gives null here and its entry stays, while `GetViewToPlanet`
// drops such an entry.
View::ShuttleProgressView* ShuttleProgressViewFactory::ActiveView(const std::string& planetId) const {
    const auto it = _activeViews.find(planetId);
    return it == _activeViews.end() ? nullptr : it->second.Get();
}

// With markers for A, B and C, and a list where A has mining progress and B has none, both B and C
// go back. The ids are gathered first because `ReturnViewToPool` erases from the map this loop
// walks.
void ShuttleProgressViewFactory::UpdateActiveToPlanets(const Meta::Data::PlanetMiningList& planets) {
    _planetIdsToReturn.clear();
    for (const auto& [planetId, view] : _activeViews) {
        bool mined = false;
        for (const auto& planet : planets)
            if (planet && planet->PlanetId() == planetId && planet->MiningProgressData()) {
                mined = true;
                break;
            }
        if (!mined) _planetIdsToReturn.push_back(planetId);
    }
    for (const auto& planetId : _planetIdsToReturn) ReturnViewToPool(planetId);
}

void ShuttleProgressViewFactory::ReturnViewToPool(const std::string& planetId) {
    const auto it = _activeViews.find(planetId);
    if (it == _activeViews.end()) return;
    auto* view = it->second.Get();
    // The entry goes even when the marker is already destroyed; only a live one is handed to the
    // pool.
    _activeViews.erase(it);
    if (view) _pool->Return(view);
}

}  // namespace Meta::Shuttles::Factories
