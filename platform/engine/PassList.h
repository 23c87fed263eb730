#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

/// The components one frame pass (Start, FixedUpdate, Update, LateUpdate) visits, in
/// attach order: those enabled since they last left it, so a pass walks what is enabled
/// however many disabled or pooled components the scene holds. One enabled while its
/// pass runs is placed at once, and so visited in that same pass when it comes after the
/// one being visited, as it would be in a list of every component.
class PassList {
public:
    /// `bit` marks the components listed here (in Component::_listed).
    explicit PassList(uint8_t bit) : _bit(bit) {}
    PassList(const PassList&) = delete;
    PassList& operator=(const PassList&) = delete;

    /// Lists `c` unless it already is.
    void Add(Component* c);

    /// Forgets the freed components, before they are deleted; never during a walk.
    void DropDead();

    /// Calls `visit(c)` on each listed component attached up to `lastOrder`, in attach
    /// order, those placed during the walk included. Afterwards, and once no walk of the
    /// list is left, the components for which `leaves(c)` holds leave it.
    template <class Visit, class Leaves>
    void Walk(uint64_t lastOrder, Visit&& visit, Leaves&& leaves);

private:
    static bool Earlier(const Component* a, const Component* b);
    void MergePending();
    void Insert(Component* c);
    template <class Leaves>
    void Drop(Leaves&& leaves);

    // The index a walk is at, moved on when a component is placed before it.
    struct Cursor {
        PassList& list;
        std::size_t index = 0;
        explicit Cursor(PassList& l) : list(l) { list._cursors.push_back(&index); }
        ~Cursor() { list._cursors.pop_back(); }
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
    };

    std::vector<Component*> _items;    // attach order
    std::vector<Component*> _pending;  // enabled while no walk ran: merged by the next
    std::vector<std::size_t*> _cursors;
    uint8_t _bit;
};

template <class Visit, class Leaves>
void PassList::Walk(uint64_t lastOrder, Visit&& visit, Leaves&& leaves) {
    MergePending();
    bool leaving = false;
    {
        Cursor cursor(*this);
        for (std::size_t& i = cursor.index; i < _items.size(); ++i) {
            Component* c = _items[i];
            // Attached during this pass: the next one takes it.
            if (c->_attachOrder > lastOrder) break;
            visit(c);
            // Still readable when freed by its hook: nothing is deleted during a pass.
            leaving = leaving || leaves(c);
        }
    }
    if (leaving && _cursors.empty()) Drop(leaves);
}

template <class Leaves>
void PassList::Drop(Leaves&& leaves) {
    std::size_t kept = 0;
    for (Component* c : _items) {
        if (leaves(c)) {
            c->_listed &= static_cast<uint8_t>(~_bit);
        } else {
            _items[kept++] = c;
        }
    }
    _items.resize(kept);
}

}  // namespace engine
