#pragma once

#include "platform/engine/Handle.h"
#include "platform/math/Rect.h"

#include <cstdint>
#include <unordered_map>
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
    static constexpr float CellSize = 4.f;

    void Add(Renderer* r);
    void Remove(Renderer* r);
    /// `t`, which has registered renderers, or a parent of it moved.
    void Moved(Transform* t);
    void BoundsChanged(Renderer* r);

    /// Appends every registered renderer that may overlap `view` (world x/y box); every
    /// one when `view` is null. No order.
    void Query(const Rect* view, std::vector<Renderer*>& out);
    /// Puts renderers in the order a search by type over the loaded scenes finds them:
    /// roots in order, each object's components before its children, children in order.
    static void SortByHierarchy(std::vector<Renderer*>& renderers);
    /// After a render: watchers of the renderers whose IsVisible changed are told.
    void EndRender();
    /// Number of registered renderers.
    size_t Count() const { return _enabled.size(); }

private:
    static constexpr int64_t LooseCell = INT64_MIN;
    void Place(Renderer* r);
    void Unplace(Renderer* r);
    static int64_t CellKey(int32_t x, int32_t y) { return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y); }

    std::vector<Renderer*> _enabled;
    std::vector<Renderer*> _dirty;  // boxes to compute again before the next query
    std::vector<Renderer*> _loose;
    std::unordered_map<int64_t, std::vector<Renderer*>> _cells;
    std::vector<Renderer*> _visible;          // watched and visible as of the last render
    std::vector<Renderer*> _queried;          // looked at by a camera since the last render ended
    std::vector<Handle<Component>> _leaving;  // watchers of visible renderers that left
};

}  // namespace engine
