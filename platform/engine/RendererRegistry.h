#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/RendererGrid.h"
#include "platform/math/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Renderer;
class Transform;

/// The renderers a camera may draw: enabled, on active objects. Those with a world box
/// sit in a grid by place, so a camera looks only at the cells its view covers; the rest
/// (no box, or a box larger than a cell) are looked at by every camera.
class RendererRegistry {
public:
    static constexpr float CellSize = 1.5f;

    void Add(Renderer* r);
    void Remove(Renderer* r);
    /// `t`, which has registered renderers, or a parent of it moved.
    void Moved(Transform* t);
    void BoundsChanged(Renderer* r);

    /// Appends every registered renderer, enabled, not being destroyed and on a layer of
    /// `cullingMask`, that may overlap `view` (a world x/y box; null: anywhere). No order.
    void Query(const Rect* view, int cullingMask, std::vector<Renderer*>& out);
    /// The object of `r` sits in a loaded scene: kept per registered renderer until the
    /// hierarchy changes, as a frame asks it for every renderer in view.
    bool InLoadedScene(Renderer* r);
    /// `r` was drawn by this render (after Renderer::MarkVisible).
    void Drawn(Renderer* r);
    /// Indices into `renderers` in the order a search by type over the loaded scenes finds
    /// them: roots in order, each object's components before its children, children in order.
    static std::vector<size_t> HierarchyOrder(const std::vector<Renderer*>& renderers);
    /// What HierarchyOrder sorts by for `r`, appended to `out`: comparing two such paths
    /// gives their order.
    static void HierarchyPath(const Renderer* r, std::vector<uint64_t>& out);
    /// Drawn(r) would note `r` for its watcher (it has one and was not visible).
    static bool WantsDrawn(const Renderer* r);
    /// After a render: watchers of the renderers whose IsVisible changed are told.
    void EndRender();
    /// Number of registered renderers.
    size_t Count() const { return _enabled.size(); }

private:
    static constexpr int64_t LooseCell = INT64_MIN;
    void Place(Renderer* r);
    void Unplace(Renderer* r);
    static bool Wanted(const Renderer* r, int cullingMask);
    static void Take(const RendererGrid::Cell& cell, const Rect& view, int cullingMask, std::vector<Renderer*>& out);
    static int64_t CellKey(int32_t x, int32_t y) { return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y); }
    static int32_t CellX(int64_t key) { return static_cast<int32_t>(key >> 32); }
    static int32_t CellY(int64_t key) { return static_cast<int32_t>(static_cast<uint32_t>(key)); }

    std::vector<Renderer*> _enabled;
    std::vector<int8_t> _inLoaded;  // by slot, as _enabled: -1 not known yet, else 0 or 1
    uint64_t _inLoadedGeneration = 0;
    std::vector<Renderer*> _dirty;  // boxes to compute again before the next query
    std::vector<Renderer*> _loose;
    RendererGrid _grid;
    std::vector<Renderer*> _visible;          // watched and visible as of the last render
    std::vector<Renderer*> _drawn;            // watched and drawn since the last render ended
    std::vector<Handle<Component>> _leaving;  // watchers of visible renderers that left
};

}  // namespace engine
