/*
 * Moves the map camera under a dragging finger by casting screen points onto the map plane.
 * Pointer down stores the grabbed plane point; a drag compares it with the point now under the
 * finger and moves the camera part of the way. A pan event only raises a flag, which the next drag
 * answers by grabbing anew. Initialize must run first, with the boundaries already set, because it
 * copies the camera box once.
 */
#include "Meta/GlobalMap/Input/GlobalMapCameraMoveHandler.h"

#include "Ecs/Utils/LayerConstants.h"
#include "Meta/GlobalMap/Services/IGlobalMapBoundariesService.h"
#include "Meta/GlobalMap/View/GlobalMapBoundariesView.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/MetaInput/Services/IMetaInputService.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Input {

GlobalMapCameraMoveHandler::GlobalMapCameraMoveHandler(
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras,
    std::shared_ptr<MetaInput::Services::IMetaInputService> input,
    std::shared_ptr<Services::IGlobalMapBoundariesService> boundaries,
    std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> config)
    : GlobalMapInputHandlerBase(std::move(cameras)), _input(std::move(input)), _boundaries(std::move(boundaries)),
      _config(std::move(config)) {
    if (!_input || !_boundaries || !_config)
        throw std::invalid_argument("GlobalMapCameraMoveHandler needs the input, the boundaries and its config");
}

void GlobalMapCameraMoveHandler::Initialize() {
    View::GlobalMapCamera* camera = FindCamera();
    // Without a camera nothing is subscribed and IsInitialized stays false.
    if (!camera) return;
    // The callbacks capture `this`, so the subscriptions must not outlive the handler.
    Keep(_input->OnPointerDown().Subscribe([this](engine::Vector2 p) { OnPointerDown(p); }));
    Keep(_input->OnDrag().Subscribe([this](engine::Vector2 p) { OnDrag(p); }));
    Keep(_input->OnPan().Subscribe([this](float) { _regrab = true; }));
    if (const auto* box = _boundaries->GetBoundaries()) _cameraBounds = box->Bounds();
    if (const auto* t = camera->CameraTransform()) _newPos = t->Position();
    _isInitialized = true;
}

std::optional<engine::Vector3> GlobalMapCameraMoveHandler::PlanePoint(engine::Vector2 screenPoint) {
    View::GlobalMapCamera* camera = Camera();
    if (!camera || !camera->Camera()) return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    engine::RaycastHit hit;
    // The mask holds only the map plane's layer, so colliders on other layers cannot catch the
    // ray.
    if (!engine::Physics::Raycast(ray, hit, RaycastDistance, 1 << ::Ecs::Utils::LayerConstants::GLOBAL_MAP_PLANE_INDEX))
        return std::nullopt;
    return hit.point;
}

void GlobalMapCameraMoveHandler::OnPointerDown(engine::Vector2 screenPoint) {
    // A press that misses the plane leaves the earlier grab point and the flag as they were.
    if (const auto point = PlanePoint(screenPoint)) {
        _previousPointer = *point;
        _regrab = false;
    }
}

void GlobalMapCameraMoveHandler::OnDrag(engine::Vector2 screenPoint) {
    const auto point = PlanePoint(screenPoint);
    engine::Transform* cameraTransform = Camera() ? Camera()->CameraTransform() : nullptr;
    if (!point || !cameraTransform) return;
    if (_regrab) {
        // After a zoom the grabbed point is no longer under the finger: take the new one.
        _previousPointer = *point;
        _regrab = false;
        // This drag only takes the new anchor; the camera moves again from the next one.
        return;
    }
    const engine::Vector3 h = *point;
    const engine::Vector3 c = cameraTransform->Position();
    const auto& box = _cameraBounds;
    engine::Vector3 target;
    // Grabbed point minus current point is the shift the camera needs: grabbed at x 5, now over 3,
    // camera at 10 gives 12, cut to 11 when the box is centred on 0 with extent 11. The grab point
    // stays fixed during the drag because it is a place on the map, not on the screen.
    target.x = std::clamp(_previousPointer.x - h.x + c.x, box.center.x - box.extents.x, box.center.x + box.extents.x);
    target.y = std::clamp(_previousPointer.y - h.y + c.y, box.center.y - box.extents.y, box.center.y + box.extents.y);
    // Dragging keeps the camera's depth.
    target.z = c.z;
    _newPos = target;
    // At the default speed of 15, a 0.02 s frame covers 0.3 of the way. The cap at 1 stops a long
    // frame, such as 0.1 s with its 1.5, from overshooting the target and leaving the box.
    const float t = std::clamp(engine::Time::DeltaTime() * _config->moveSpeed, 0.f, 1.f);
    cameraTransform->SetPosition(c + (target - c) * t);
}

}  // namespace Meta::GlobalMap::Input
