/*
 * Handles a renderer's material, sorting layer, property block and kept world position, creating
 * its own material or block only when one is needed.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/RendererRegistry.h"
#include "platform/engine/SortingLayers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    return _material ? _material : Material::DefaultSprite();
}

Material* Renderer::GetMaterial() {
    if (!_ownsInstance) {
        // Copies whatever is in use, the default sprite material included, so changes here don't
        // reach other renderers.
        _material = std::make_shared<Material>(*SharedMaterial());
        _ownsInstance = true;
    }
    return _material.get();
}

void Renderer::SetSortingLayerName(std::string name) {
    // Looked up before the move below empties the name.
    _sortingLayerValue = SortingLayers::ValueOf(name);
    _sortingLayerName = std::move(name);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    // An empty block is dropped, so HasPropertyBlock is false and PropertyBlock null.
    if (block.IsEmpty())
        _block.reset();
    else
        _block = block;
}

void Renderer::SetPropertyFloat(PropertyId id, float v) {
    if (!_block) _block.emplace();
    _block->SetFloat(id, v);
}

}  // namespace engine

namespace engine {

Vector3 Renderer::WorldPosition() const {
    if (WorldQuadKept()) return _keptOrigin;
    return GetTransform()->Position();
}

void Renderer::BoundsChanged() {
    _worldQuadKept = false;
    // Only a registered renderer has an entry to refresh.
    if (_slot >= 0) World::Get().Renderers().BoundsChanged(this);
}

}  // namespace engine
