/*
 * Asks the service for its view on each call rather than caching it, so a camera made later is
 * picked up.
 */
#include "Meta/GlobalMap/Services/GlobalMapUiCameraProvider.h"

#include "Meta/GlobalMap/View/GlobalMapUiCamera.h"

namespace Meta::GlobalMap::Services {

const engine::Camera* GlobalMapUiCameraProvider::GetCamera() const {
    auto* view = _service ? _service->GetCamera() : nullptr;
    return view ? view->UICamera() : nullptr;
}

}  // namespace Meta::GlobalMap::Services
