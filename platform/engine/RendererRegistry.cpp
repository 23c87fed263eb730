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
    if (r->_slot < 0 || r->_boundsDirty) return;
    r->_boundsDirty = true;
    _dirty.push_back(r);
}

void RendererRegistry::Place(Renderer* r) {
    Rect box;
    const bool boxed = r->WorldBounds(box);
    // Moves of the transforms above are heard only while their world values are kept.
    if (Transform* t = r->GetTransform()) (void)t->LocalToWorldMatrix();
    const bool fits =
        boxed && box.width <= CellSize && box.height <= CellSize && std::isfinite(box.x) && std::isfinite(box.y);
    const int64_t key = fits ? CellKey(CellOf(box.x), CellOf(box.y)) : LooseCell;
    if (r->_cellSlot >= 0 && r->_cell == key) {
        // Still in its cell (a sprite drifting with the camera): only the box changes.
        if (fits) {
            auto& cell = _cells.find(key)->second;
            const int layer = r->GetGameObject()->Layer();
            if (layer >= 0 && layer <= 31) cell.layers |= 1u << layer;
            cell.entries[static_cast<size_t>(r->_cellSlot)] = {r,     r->GetGameObject(), box.x,
                                                               box.y, box.x + box.width,  box.y + box.height};
        }
        return;
    }
    Unplace(r);
    if (fits) {
        r->_cell = key;
        auto& cell = _cells[r->_cell];
        const int layer = r->GetGameObject()->Layer();
        if (layer >= 0 && layer <= 31) cell.layers |= 1u << layer;
        r->_cellSlot = static_cast<int32_t>(cell.entries.size());
        cell.entries.push_back({r, r->GetGameObject(), box.x, box.y, box.x + box.width, box.y + box.height});
    } else {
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
        const auto cell = _cells.find(r->_cell);
        auto& list = cell->second.entries;
        list[slot] = list.back();
        list[slot].renderer->_cellSlot = static_cast<int32_t>(slot);
        list.pop_back();
        if (list.empty()) _cells.erase(cell);
    }
    r->_cellSlot = -1;
}

bool RendererRegistry::Wanted(const Renderer* r, int cullingMask) {
    if (!r->Enabled() || r->IsDestroying()) return false;
    const int layer = r->GetGameObject()->Layer();
    return layer >= 0 && layer <= 31 && (cullingMask & (1 << layer));
}

void RendererRegistry::Take(const Cell& cell, const Rect& view, int cullingMask, std::vector<Renderer*>& out) {
    // A camera that draws none of the cell's layers skips it whole (a UI camera over the planet).
    if (!(cell.layers & static_cast<uint32_t>(cullingMask))) return;
    const float x1 = view.x + view.width, y1 = view.y + view.height;
    for (const Entry& e : cell.entries) {
        if (e.maxX < view.x || e.minX > x1 || e.maxY < view.y || e.minY > y1) continue;
        const int layer = e.object->Layer();
        if (layer < 0 || layer > 31 || !(cullingMask & (1 << layer))) continue;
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
    // A box starts in its cell and is at most a cell wide, so cells one to the left and
    // below the view may still reach into it.
    const int32_t x0 = CellOf(view->x - CellSize), x1 = CellOf(view->x + view->width);
    const int32_t y0 = CellOf(view->y - CellSize), y1 = CellOf(view->y + view->height);
    const int64_t span = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
    if (span > static_cast<int64_t>(_cells.size())) {
        for (const auto& [key, cell] : _cells) Take(cell, *view, cullingMask, out);
        return;
    }
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
            if (auto it = _cells.find(CellKey(x, y)); it != _cells.end()) Take(it->second, *view, cullingMask, out);
}

bool RendererRegistry::InLoadedScene(Renderer* r) {
    const auto lookUp = [r] {
        const Scene* scene = r->GetGameObject()->GetScene();
        return scene && scene->IsLoaded();
    };
    if (r->_slot < 0) return lookUp();
    // Roots, parents and scenes change only with the hierarchy.
    if (_inLoadedGeneration != World::HierarchyGeneration()) {
        std::fill(_inLoaded.begin(), _inLoaded.end(), int8_t{-1});
        _inLoadedGeneration = World::HierarchyGeneration();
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
