/*
 * Holds the steps the touch and mouse services share: a config check, a gate around the per-frame
 * read and a UI hit test. The test looks at the point last given to SetTestPosition, so its answer
 * is only as fresh as that call.
 */
#include "Meta/MetaInput/Services/BaseMetaInputService.h"

#include "Ecs/Utils/LayerConstants.h"
#include "platform/ui/EventSystem.h"

#include <stdexcept>
#include <utility>

namespace Meta::MetaInput::Services {

BaseMetaInputService::BaseMetaInputService(std::shared_ptr<const Configs::MetaInputServiceConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("BaseMetaInputService needs its config");
    _raycastResults.reserve(32);
}

void BaseMetaInputService::Initialize() {
    InitializeInternal();
    // Set last, so an exception from the variant's set-up does not switch reading on.
    _inputEnabled = true;
}

void BaseMetaInputService::Tick() {
    if (!_inputEnabled) return;
    TickInternal();
}

bool BaseMetaInputService::IsPointerOverUI() {
    // Cleared, not rebuilt, so the room reserved in the constructor is used again.
    _raycastResults.clear();
    engine::ui::EventSystem::RaycastAll(_pointerEventData, _raycastResults);
    for (const auto& result : _raycastResults) {
        const engine::GameObject* hit = result.gameObject.Get();
        if (!hit) continue;
        // Our UI ray casters are the canvases: whatever they hit is UI, whichever layer
        // its object was left on.
        if (hit->Layer() == ::Ecs::Utils::LayerConstants::UI_LAYER_INDEX || result.canvas.Get()) return true;
    }
    return false;
}

}  // namespace Meta::MetaInput::Services
