#include "platform/engine/RendererRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

int32_t CellOf(float v) {
    const float c = std::floor(v / RendererRegistry::CellSize);
    return static_cast<int32_t>(std::clamp(c, -1.0e9f, 1.0e9f));
}

}  // namespace

void RendererRegistry::Add(Renderer* r) {
    if (r->_slot >= 0) return;
    r->_slot = static_cast<int32_t>(_enabled.size());
    // Moves made while it was away were not heard.
    r->_worldQuadKept = false;
    _enabled.push_back(r);
    _inLoaded.push_back(-1);
    if (Transform* t = r->GetTransform()) ++t->_watchers;
    Place(r);
}

void RendererRegistry::Remove(Renderer* r) {
    if (r->_slot < 0) return;
    Renderer* last = _enabled.back();
    _enabled[static_cast<size_t>(r->_slot)] = last;
    _inLoaded[static_cast<size_t>(r->_slot)] = _inLoaded.back();
    last->_slot = r->_slot;
    _enabled.pop_back();
    _inLoaded.pop_back();
    r->_slot = -1;
    if (Transform* t = r->GetTransform(); t && t->_watchers > 0) --t->_watchers;
    Unplace(r);
    if (r->_boundsDirty) {
        r->_boundsDirty = false;
        _dirty.erase(std::remove(_dirty.begin(), _dirty.end(), r), _dirty.end());
    }
    _drawn.erase(std::remove(_drawn.begin(), _drawn.end(), r), _drawn.end());
    if (r->_wasVisible) {
        // It is not drawn from the next render on: its watcher hears of it then.
        r->_wasVisible = false;
        _visible.erase(std::remove(_visible.begin(), _visible.end(), r), _visible.end());
        if (r->_watcher) _leaving.push_back(r->_watcher);
    }
}

void RendererRegistry::Moved(Transform* t) {
    for (const auto& c : t->GetGameObject()->Components()) {
        if (!c->_isRenderer) continue;
        BoundsChanged(static_cast<Renderer*>(c.get()));
    }
}

void RendererRegistry::BoundsChanged(Renderer* r) {
    r->_worldQuadKept = false;
    if (r->_slot < 0 || r->_boundsDirty) return;
    r->_boundsDirty = true;
    _dirty.push_back(r);
}

void RendererRegistry::Place(Renderer* r) {
    _inLoaded[static_cast<size_t>(r->_slot)] = -1;
    Rect box;
    const bool boxed = r->WorldBounds(box);
    // Moves of the transforms above are heard only while their world values are kept.
    if (Transform* t = r->GetTransform()) (void)t->LocalToWorldMatrix();
    const bool fits =
        boxed && box.width <= CellSize && box.height <= CellSize && std::isfinite(box.x) && std::isfinite(box.y);
    const int64_t key = fits ? CellKey(CellOf(box.x), CellOf(box.y)) : LooseCell;
    const int layer = r->GetGameObject()->Layer();
    const RendererGrid::Entry entry{r, layer, box.x, box.y, box.x + box.width, box.y + box.height};
    if (r->_cellSlot >= 0 && r->_cell == key && key != LooseCell) {
        // Still in its cell (a sprite drifting with the camera): only the box changes.
        RendererGrid::Cell* cell = _grid.At(CellX(key), CellY(key));
        RendererGrid::Entry& kept = cell->entries[static_cast<size_t>(r->_cellSlot)];
        if (kept.layer != layer) {
            _grid.Counted(kept.layer, -1);
            _grid.Counted(layer, 1);
        }
        if (layer >= 0 && layer <= 31) cell->layers |= 1u << layer;
        kept = entry;
        return;
    }
    if (r->_cellSlot >= 0 && r->_cell == key) return;  // loose, and stays so
    Unplace(r);
    RendererGrid::Cell* cell = fits ? _grid.Make(CellX(key), CellY(key)) : nullptr;
    if (cell) {
        r->_cell = key;
        if (layer >= 0 && layer <= 31) cell->layers |= 1u << layer;
        r->_cellSlot = static_cast<int32_t>(cell->entries.size());
        cell->entries.push_back(entry);
        _grid.Counted(layer, 1);
    } else {
        // No box, a box larger than a cell, or too far out for the grid: every camera looks at it.
        r->_cell = LooseCell;
        r->_cellSlot = static_cast<int32_t>(_loose.size());
        _loose.push_back(r);
    }
}

void RendererRegistry::Unplace(Renderer* r) {
    if (r->_cellSlot < 0) return;
    // The last one takes the freed place; `r` itself may be that last one.
    const auto slot = static_cast<size_t>(r->_cellSlot);
    if (r->_cell == LooseCell) {
        _loose[slot] = _loose.back();
        _loose[slot]->_cellSlot = static_cast<int32_t>(slot);
        _loose.pop_back();
    } else {
        RendererGrid::Cell* cell = _grid.At(CellX(r->_cell), CellY(r->_cell));
        auto& list = cell->entries;
        _grid.Counted(list[slot].layer, -1);
        list[slot] = list.back();
        list[slot].renderer->_cellSlot = static_cast<int32_t>(slot);
        list.pop_back();
        if (list.empty()) cell->layers = 0;
    }
    r->_cellSlot = -1;
}

bool RendererRegistry::Wanted(const Renderer* r, int cullingMask) {
    if (!r->Enabled() || r->IsDestroying()) return false;
    const int layer = r->GetGameObject()->Layer();
    return layer >= 0 && layer <= 31 && (cullingMask & (1 << layer));
}

void RendererRegistry::Take(const RendererGrid::Cell& cell, const Rect& view, int cullingMask,
                            std::vector<Renderer*>& out) {
    // A camera that draws none of the cell's layers skips it whole (the glow camera over the planet).
    if (!(cell.layers & static_cast<uint32_t>(cullingMask))) return;
    const float x1 = view.x + view.width, y1 = view.y + view.height;
    for (const RendererGrid::Entry& e : cell.entries) {
        if (e.maxX < view.x || e.minX > x1 || e.maxY < view.y || e.minY > y1) continue;
        if (e.layer < 0 || e.layer > 31 || !(cullingMask & (1 << e.layer))) continue;
        if (Wanted(e.renderer, cullingMask)) out.push_back(e.renderer);
    }
}

void RendererRegistry::Query(const Rect* view, int cullingMask, std::vector<Renderer*>& out) {
    for (Renderer* r : _dirty) {
        r->_boundsDirty = false;
        Place(r);
    }
    _dirty.clear();
    if (!view) {
        for (Renderer* r : _enabled)
            if (Wanted(r, cullingMask)) out.push_back(r);
        return;
    }
    for (Renderer* r : _loose)
        if (Wanted(r, cullingMask)) out.push_back(r);
    // A camera drawing none of the grid's layers (the UI camera) is done.
    if (!(_grid.Layers() & static_cast<uint32_t>(cullingMask))) return;
    // A box starts in its cell and is at most a cell wide, so cells one to the left and
    // below the view may still reach into it.
    const int32_t x0 = CellOf(view->x - CellSize), x1 = CellOf(view->x + view->width);
    const int32_t y0 = CellOf(view->y - CellSize), y1 = CellOf(view->y + view->height);
    _grid.ForEach(x0, x1, y0, y1, [&](const RendererGrid::Cell& cell) { Take(cell, *view, cullingMask, out); });
}

bool RendererRegistry::InLoadedScene(Renderer* r) {
    const auto lookUp = [r] {
        const Scene* scene = r->GetGameObject()->GetScene();
        return scene && scene->IsLoaded();
    };
    if (r->_slot < 0) return lookUp();
    // A new parent moves the renderer, which places it again and forgets this; a root
    // changes its scene only with the scene generation.
    if (_inLoadedGeneration != World::SceneGeneration()) {
        std::fill(_inLoaded.begin(), _inLoaded.end(), int8_t{-1});
        _inLoadedGeneration = World::SceneGeneration();
    }
    int8_t& known = _inLoaded[static_cast<size_t>(r->_slot)];
    if (known < 0) known = lookUp() ? 1 : 0;
    return known == 1;
}

bool RendererRegistry::WantsDrawn(const Renderer* r) { return r->_watcher && !r->_wasVisible; }

void RendererRegistry::Drawn(Renderer* r) {
    if (WantsDrawn(r)) _drawn.push_back(r);
}

void RendererRegistry::HierarchyPath(const Renderer* r, std::vector<uint64_t>& out) {
    // Built from the renderer up, then turned around: root first.
    const size_t start = out.size();
    out.push_back(r->_attachOrder);
    out.push_back(0);  // before any child
    const Transform* t = r->GetTransform();
    for (; t->Parent(); t = t->Parent()) out.push_back(static_cast<uint64_t>(t->_siblingOrder) + 1);
    out.push_back(t->GetGameObject()->_rootOrder);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

std::vector<size_t> RendererRegistry::HierarchyOrder(const std::vector<Renderer*>& renderers) {
    std::vector<uint64_t> keys;
    std::vector<std::pair<size_t, size_t>> spans;  // into keys
    spans.reserve(renderers.size());
    std::vector<uint64_t> path;
    for (Renderer* r : renderers) {
        path.clear();
        HierarchyPath(r, path);
        spans.emplace_back(keys.size(), path.size());
        keys.insert(keys.end(), path.begin(), path.end());
    }
    std::vector<size_t> order(renderers.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto [ka, na] = spans[a];
        const auto [kb, nb] = spans[b];
        return std::lexicographical_compare(
            keys.begin() + static_cast<std::ptrdiff_t>(ka), keys.begin() + static_cast<std::ptrdiff_t>(ka + na),
            keys.begin() + static_cast<std::ptrdiff_t>(kb), keys.begin() + static_cast<std::ptrdiff_t>(kb + nb));
    });
    return order;
}

void RendererRegistry::EndRender() {
    std::vector<Handle<Component>> told = std::move(_leaving);
    _leaving.clear();
    // Those seen before and not now.
    for (size_t i = 0; i < _visible.size();) {
        Renderer* r = _visible[i];
        if (r->IsVisible()) {
            ++i;
            continue;
        }
        r->_wasVisible = false;
        told.push_back(r->_watcher);
        _visible[i] = _visible.back();
        _visible.pop_back();
    }
    // Those seen now and not before.
    for (Renderer* r : _drawn) {
        if (r->_wasVisible || !r->IsVisible()) continue;
        r->_wasVisible = true;
        _visible.push_back(r);
        told.push_back(r->_watcher);
    }
    _drawn.clear();
    for (const Handle<Component>& watcher : told)
        if (Component* c = watcher.Get()) c->RequestVisibilityCheck();
}

}  // namespace engine
