/*
 * Recognises taps on the map and passes them to the planet or asteroid that was hit. Pointer-down
 * stores the press position and arms _tapPending; a move past the threshold or a pan disarms it,
 * and pointer-up acts only if it is still armed. Tap then casts a ray from the map camera and
 * looks for a planet view first, an asteroid target second.
 */
#include "Meta/GlobalMap/Input/GlobalMapElementsClickInputHandler.h"

#include "Ecs/Utils/LayerConstants.h"
#include "Meta/GlobalMap/View/GlobalMapAsteroidClickTarget.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/MetaInput/Services/IMetaInputService.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Physics.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Input {

GlobalMapElementsClickInputHandler::GlobalMapElementsClickInputHandler(
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras,
    std::shared_ptr<MetaInput::Services::IMetaInputService> input,
    std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> config,
    std::vector<std::shared_ptr<IPlanetClickAction>> planetActions,
    std::vector<std::shared_ptr<IAsteroidClickAction>> asteroidActions)
    : GlobalMapInputHandlerBase(std::move(cameras)), _input(std::move(input)), _config(std::move(config)),
      _planetActions(std::move(planetActions)), _asteroidActions(std::move(asteroidActions)) {
    if (!_input || !_config)
        throw std::invalid_argument("GlobalMapElementsClickInputHandler needs the input and its config");
}

void GlobalMapElementsClickInputHandler::Initialize() {
    if (!FindCamera()) return;
    Keep(_input->OnPointerDown().Subscribe([this](engine::Vector2 p) { OnPointerDown(p); }));
    Keep(_input->OnDrag().Subscribe([this](engine::Vector2 p) { OnMove(p); }));
    Keep(_input->OnHold().Subscribe([this](engine::Vector2 p) { OnMove(p); }));
    Keep(_input->OnPan().Subscribe([this](float) { _tapPending = false; }));
    Keep(_input->OnPointerUp().Subscribe([this](engine::Vector2 p) { OnPointerUp(p); }));
}

void GlobalMapElementsClickInputHandler::OnPointerDown(engine::Vector2 screenPoint) {
    _pressPosition = screenPoint;
    _tapPending = true;
}

void GlobalMapElementsClickInputHandler::OnMove(engine::Vector2 screenPoint) {
    // A cleared flag stays cleared until the next press, so a drag that wanders off and comes back
    // to its start is still no tap.
    if (_tapPending && !WithinThreshold(screenPoint)) _tapPending = false;
}

void GlobalMapElementsClickInputHandler::OnPointerUp(engine::Vector2 screenPoint) {
    const bool tap = _tapPending && WithinThreshold(screenPoint);
    // Reset before Tap runs, so a second pointer-up without a new press does nothing.
    _tapPending = false;
    if (tap) Tap(screenPoint);
}

bool GlobalMapElementsClickInputHandler::WithinThreshold(engine::Vector2 screenPoint) const {
    const float threshold = _config->tapMoveThreshold;
    // Comparing squares saves the square root. With a threshold of 10, a move of (6, 8) gives 100
    // <= 100 and still counts as a tap.
    return (screenPoint - _pressPosition).SqrMagnitude() <= threshold * threshold;
}

void GlobalMapElementsClickInputHandler::Tap(engine::Vector2 screenPoint) {
    View::GlobalMapCamera* camera = Camera();
    if (!camera || !camera->Camera()) return;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    engine::RaycastHit hit;
    // The shift turns the layer index into a mask, so colliders on other layers are neither hit
    // nor in the way.
    if (!engine::Physics::Raycast(ray, hit, RaycastDistance,
                                  1 << ::Ecs::Utils::LayerConstants::GLOBAL_MAP_ELEMENT_INDEX))
        return;
    engine::GameObject* object = hit.collider->GetGameObject();
    // The collider may sit on a child object, so the view is searched for up the parent chain. A
    // planet found here ends the search, even one with an empty id.
    if (auto* planet = object->GetComponentInParent<View::GlobalMapPlanetView>()) {
        // A copy, so the id stays valid for the event even if a click action destroys the view.
        const std::string planetId = planet->PlanetId();
        if (planetId.empty()) return;
        for (const auto& action : _planetActions) action->OnPlanetClick(planetId);
        _onPlanetClicked.Raise(planetId);
        return;
    }
    if (auto* asteroid = object->GetComponentInParent<View::GlobalMapAsteroidClickTarget>())
        for (const auto& action : _asteroidActions) action->OnAsteroidClick(*asteroid);
}

}  // namespace Meta::GlobalMap::Input
