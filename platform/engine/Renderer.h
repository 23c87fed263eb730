#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/RenderPass.h"
#include "platform/math/Rect.h"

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
    Renderer() { _isRenderer = true; }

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
    /// One value of the block set in place, as copying the block out, setting it and
    /// setting the block back would, without the copies.
    void SetPropertyFloat(const std::string& name, float v) { SetPropertyFloat(PropertyId(name), v); }
    void SetPropertyFloat(PropertyId id, float v);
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
    /// A world box holding every quad CollectQuads would give while neither the transforms
    /// above it move nor BoundsChanged is called; false when there is none (then the
    /// renderer is tested by every camera).
    virtual bool WorldBounds(Rect& out) { return false; }

    /// The transform's world position, from the kept quad's while it holds.
    Vector3 WorldPosition() const;

    /// `watcher` gets RequestVisibilityCheck whenever IsVisible changes with a render.
    void SetVisibilityWatcher(Component* watcher) { _watcher = watcher; }

protected:
    /// What WorldBounds gives changed without a move (a new sprite, a flip).
    void BoundsChanged();
    /// Whether the world quad kept by a renderer still holds: only while it is registered,
    /// as only then do the moves of the transforms above it reach it.
    bool WorldQuadKept() const { return _worldQuadKept && _slot >= 0; }
    /// `origin`: where the transform put the quad, its world position.
    void KeepWorldQuad(Vector3 origin) {
        _worldQuadKept = true;
        _keptOrigin = origin;
    }
    /// A value the quad is made of changed without a move (a colour, a flip).
    void ForgetWorldQuad() { _worldQuadKept = false; }

private:
    friend class RendererRegistry;
    int32_t _slot = -1;      // place among the enabled renderers; -1 when not there
    int64_t _cell = 0;       // grid cell while _cellSlot >= 0
    int32_t _cellSlot = -1;  // place in that cell's list; -1 when not in the grid
    bool _boundsDirty = false;
    bool _worldQuadKept = false;
    Vector3 _keptOrigin;
    bool _wasVisible = false;  // IsVisible as of the previous render
    Handle<Component> _watcher;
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
