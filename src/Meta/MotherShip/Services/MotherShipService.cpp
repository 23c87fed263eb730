/*
 * Loads the mothership template named in the config, places a copy in the scene and keeps a handle
 * to its view. The constructor refuses a null config, so Initialize can read the path without a
 * check.
 */
#include "Meta/MotherShip/Services/MotherShipService.h"

#include "Game/MotherShip/View/MotherShipView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

#include <stdexcept>
#include <utility>

namespace Meta::MotherShip::Services {

MotherShipService::MotherShipService(std::shared_ptr<const Configs::MotherShipServiceConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("MotherShipService needs its config");
}

tasks::Task<> MotherShipService::Initialize() {
    // While a view is held, a repeated call ends here and makes no second ship.
    if (_motherShipView) co_return;
    const auto prefab = engine::Resources::Load<engine::Prefab>(_config->motherShipViewPrefab);
    if (!prefab) throw std::runtime_error("No mothership template at " + _config->motherShipViewPrefab);
    engine::GameObject* copy = engine::Object::Instantiate(*prefab);
    copy->GetTransform()->SetPositionAndRotation({0.f, 0.f, 0.f}, engine::Quaternion::Identity());
    auto* view = copy->GetComponentInChildren<Game::MotherShip::View::MotherShipView>(true);
    if (!view) {
        // The copy is already in the scene by now, so it is removed before the throw; otherwise a
        // failed call would leave a ship that nothing refers to.
        engine::Object::Destroy(copy);
        throw std::runtime_error("The mothership template " + _config->motherShipViewPrefab + " has no MotherShipView");
    }
    // Stored last, so after a failure the handle is still empty and Initialize can be tried again.
    _motherShipView = view;
    co_return;
}

}  // namespace Meta::MotherShip::Services
