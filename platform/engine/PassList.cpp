/*
 * Keeps a pass's components in attach order while they are added, even during a walk. Additions
 * outside a walk pile up in _pending, and the next walk merges them in one go. During a walk they
 * go straight into _items and the live cursors are shifted.
 */
#include "platform/engine/PassList.h"

#include <algorithm>

namespace engine {

bool PassList::Earlier(const Component* a, const Component* b) { return a->_attachOrder < b->_attachOrder; }

void PassList::Add(Component* c) {
    if (c->_listed & _bit) return;
    c->_listed |= _bit;
    if (_cursors.empty()) {
        _pending.push_back(c);
    } else {
        Insert(c);
    }
}

void PassList::Insert(Component* c) {
    // The index is taken before the insertion, which may invalidate the iterator.
    const auto at = std::upper_bound(_items.begin(), _items.end(), c, Earlier);
    const auto index = static_cast<std::size_t>(at - _items.begin());
    _items.insert(at, c);
    // With a cursor at 2, an insertion at 0, 1 or 2 moves the visited component to 3; without the
    // step it would be visited twice.
    for (std::size_t* cursor : _cursors)
        if (index <= *cursor) ++*cursor;
}

void PassList::MergePending() {
    if (_pending.empty()) return;
    // Mostly enabled in attach order already (a scene, a pool filled at once).
    if (!std::is_sorted(_pending.begin(), _pending.end(), Earlier))
        std::sort(_pending.begin(), _pending.end(), Earlier);
    const bool after = _items.empty() || Earlier(_items.back(), _pending.front());
    const auto middle = static_cast<std::ptrdiff_t>(_items.size());
    _items.insert(_items.end(), _pending.begin(), _pending.end());
    _pending.clear();
    if (!after) std::inplace_merge(_items.begin(), _items.begin() + middle, _items.end(), Earlier);
}

void PassList::DropDead() {
    const auto dead = [](Component* c) { return !c->LifeToken()->alive; };
    _items.erase(std::remove_if(_items.begin(), _items.end(), dead), _items.end());
    _pending.erase(std::remove_if(_pending.begin(), _pending.end(), dead), _pending.end());
}

}  // namespace engine
