/*
 * Places the map's boundary view in the scene and resizes it on request. Initialize has to succeed
 * first: it puts a copy of the template at the origin and keeps a handle to the view, and
 * SetBoundaries does nothing while that handle is empty.
 */
#include "Meta/GlobalMap/Services/GlobalMapBoundariesService.h"

#include "Meta/GlobalMap/View/GlobalMapBoundariesView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Services {

GlobalMapBoundariesService::GlobalMapBoundariesService(
    std::shared_ptr<const Configs::GlobalMapBoundariesServiceConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("GlobalMapBoundariesService needs its config");
}

tasks::Task<> GlobalMapBoundariesService::Initialize() {
    const auto prefab = engine::Resources::Load<engine::Prefab>(_config->boundaries);
    if (!prefab) throw std::runtime_error("[GLOBAL MAP]: no boundaries template at " + _config->boundaries);
    engine::GameObject* copy = engine::Object::Instantiate(*prefab);
    copy->GetTransform()->SetPositionAndRotation({0.f, 0.f, 0.f}, engine::Quaternion::Identity());
    auto* view = copy->GetComponentInChildren<View::GlobalMapBoundariesView>(true);
    if (!view) {
        // The copy already exists at this point, so it is destroyed before the throw; otherwise it
        // would stay behind with nothing referring to it.
        engine::Object::Destroy(copy);
        throw std::runtime_error("[GLOBAL MAP]: the boundaries template has no GlobalMapBoundariesView");
    }
    _view = view;
    co_return;
}

void GlobalMapBoundariesService::SetBoundaries(engine::Vector2 size) {
    auto* view = _view.Get();
    if (!view) return;
    const float offset = _config->boundariesOffset;
    // The offset is added twice and the sum then doubled: a size of 10 with offset 1 gives (10 +
    // 2) * 2 = 24. Depth stays 1.
    view->SetBounds({(size.x + 2.f * offset) * 2.f, (size.y + 2.f * offset) * 2.f, 1.f});
}

}  // namespace Meta::GlobalMap::Services
