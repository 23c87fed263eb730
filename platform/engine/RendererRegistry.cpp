#include "platform/engine/RendererRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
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
    if (Transform* t = r->GetTransform()) ++t->_watchers;
    Place(r);
}

void RendererRegistry::Remove(Renderer* r) {
    if (r->_slot < 0) return;
    Renderer* last = _enabled.back();
    _enabled[static_cast<size_t>(r->_slot)] = last;
    last->_slot = r->_slot;
    _enabled.pop_back();
    r->_slot = -1;
    if (Transform* t = r->GetTransform(); t && t->_watchers > 0) --t->_watchers;
    Unplace(r);
    if (r->_boundsDirty) {
        r->_boundsDirty = false;
        _dirty.erase(std::remove(_dirty.begin(), _dirty.end(), r), _dirty.end());
    }
    _queried.erase(std::remove(_queried.begin(), _queried.end(), r), _queried.end());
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
    Unplace(r);
    Rect box;
    const bool boxed = r->WorldBounds(box);
    // Moves of the transforms above are heard only while their world values are kept.
    if (Transform* t = r->GetTransform()) (void)t->LocalToWorldMatrix();
    std::vector<Renderer*>* list = &_loose;
    r->_cell = LooseCell;
    if (boxed && box.width <= CellSize && box.height <= CellSize && std::isfinite(box.x) && std::isfinite(box.y)) {
        r->_cell = CellKey(CellOf(box.x), CellOf(box.y));
        list = &_cells[r->_cell];
    }
    r->_cellSlot = static_cast<int32_t>(list->size());
    list->push_back(r);
}

void RendererRegistry::Unplace(Renderer* r) {
    if (r->_cellSlot < 0) return;
    std::vector<Renderer*>* list = &_loose;
    std::unordered_map<int64_t, std::vector<Renderer*>>::iterator cell;
    if (r->_cell != LooseCell) {
        cell = _cells.find(r->_cell);
        list = &cell->second;
    }
    Renderer* last = list->back();
    (*list)[static_cast<size_t>(r->_cellSlot)] = last;
    last->_cellSlot = r->_cellSlot;
    list->pop_back();
    r->_cellSlot = -1;
    if (r->_cell != LooseCell && list->empty()) _cells.erase(cell);
}

void RendererRegistry::Query(const Rect* view, std::vector<Renderer*>& out) {
    for (size_t i = 0; i < _dirty.size(); ++i) {
        Renderer* r = _dirty[i];
        r->_boundsDirty = false;
        Place(r);
    }
    _dirty.clear();
    const size_t from = out.size();
    if (!view) {
        out.insert(out.end(), _enabled.begin(), _enabled.end());
    } else {
        out.insert(out.end(), _loose.begin(), _loose.end());
        // A box starts in its cell and is at most a cell wide, so cells one to the left and
        // below the view may still reach into it.
        const int32_t x0 = CellOf(view->x - CellSize), x1 = CellOf(view->x + view->width);
        const int32_t y0 = CellOf(view->y - CellSize), y1 = CellOf(view->y + view->height);
        const int64_t span = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
        if (span > static_cast<int64_t>(_cells.size())) {
            for (const auto& [key, list] : _cells) {
                const int32_t x = static_cast<int32_t>(key >> 32), y = static_cast<int32_t>(key & 0xFFFFFFFF);
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1) out.insert(out.end(), list.begin(), list.end());
            }
        } else {
            for (int32_t x = x0; x <= x1; ++x)
                for (int32_t y = y0; y <= y1; ++y)
                    if (auto it = _cells.find(CellKey(x, y)); it != _cells.end())
                        out.insert(out.end(), it->second.begin(), it->second.end());
        }
    }
    for (size_t i = from; i < out.size(); ++i)
        if (out[i]->_watcher) _queried.push_back(out[i]);
}

void RendererRegistry::SortByHierarchy(std::vector<Renderer*>& renderers) {
    std::vector<uint64_t> keys;
    std::vector<std::pair<size_t, size_t>> spans;  // into keys
    spans.reserve(renderers.size());
    std::vector<uint64_t> path;
    for (Renderer* r : renderers) {
        path.clear();
        path.push_back(r->_attachOrder);
        path.push_back(0);  // before any child
        const Transform* t = r->GetTransform();
        for (; t->Parent(); t = t->Parent()) path.push_back(static_cast<uint64_t>(t->_siblingOrder) + 1);
        path.push_back(t->GetGameObject()->_rootOrder);
        spans.emplace_back(keys.size(), path.size());
        keys.insert(keys.end(), path.rbegin(), path.rend());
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
    std::vector<Renderer*> sorted;
    sorted.reserve(renderers.size());
    for (size_t i : order) sorted.push_back(renderers[i]);
    renderers.swap(sorted);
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
    for (Renderer* r : _queried) {
        if (r->_wasVisible || !r->IsVisible()) continue;
        r->_wasVisible = true;
        _visible.push_back(r);
        told.push_back(r->_watcher);
    }
    _queried.clear();
    for (const Handle<Component>& watcher : told)
        if (Component* c = watcher.Get()) c->RequestVisibilityCheck();
}

}  // namespace engine
