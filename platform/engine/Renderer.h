#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/RenderPass.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One quad a renderer hands to the batcher, in world space.
struct RenderQuad {
    Vertex corners[4];
    const Texture* texture = nullptr;
};

/// Base of everything drawn: material, sorting and per-renderer property block.
class Renderer : public Component {
public:
    /// The shared material (the default sprite material when none was set).
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m) { _material = std::move(m); }
    /// This renderer's own copy of its material, made on first use.
    Material* GetMaterial();

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int SortingLayerValue() const { return _sortingLayerValue; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    /// Copies the current block into `out` (empty when none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block ? *_block : MaterialPropertyBlock{}; }
    bool HasPropertyBlock() const { return _block.has_value(); }
    const MaterialPropertyBlock* PropertyBlock() const { return _block ? &*_block : nullptr; }

    /// Drawn by at least one camera in the last rendered frame.
    bool IsVisible() const { return _visibleFrame == _lastRenderFrame() && _visibleFrame != 0; }
    void MarkVisible(uint64_t frame) { _visibleFrame = frame; }
    static void SetRenderFrame(uint64_t frame) { _lastRenderFrame() = frame; }

    /// Appends this frame's quads. Called only for enabled renderers on active objects.
    virtual void CollectQuads(std::vector<RenderQuad>& out) = 0;

private:
    std::shared_ptr<Material> _material;
    bool _ownsInstance = false;
    std::string _sortingLayerName = "Default";
    int _sortingLayerValue = 0;
    int _sortingOrder = 0;
    std::optional<MaterialPropertyBlock> _block;
    uint64_t _visibleFrame = 0;
    static uint64_t& _lastRenderFrame() {
        static uint64_t f = 0;
        return f;
    }
};

}  // namespace engine
