/*
 * Keeps one process-wide map from colliders to the objects that own them. Register stores an entry
 * and returns a subscription that removes it when it ends; Find builds the same key and resolves
 * the owner's handle.
 */
#include "Game/Blocks/View/ColliderOwners.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/engine/Handle.h"

namespace Game::Blocks::View {

namespace {

// Generation is part of the key, so slot 7 in generation 1 and slot 7 in generation 2 are separate
// entries.
struct Key {
    const engine::Physics2D* world;
    uint32_t index;
    uint32_t generation;
    bool operator<(const Key& o) const {
        return std::tie(world, index, generation) < std::tie(o.world, o.index, o.generation);
    }
};

struct Entry {
    engine::Handle<engine::GameObject> owner;
    uint64_t token = 0;
};

std::map<Key, Entry>& Owners() {
    // Never destroyed: scene objects still unregister while statics go at exit.
    static auto* owners = new std::map<Key, Entry>();
    return *owners;
}

Key KeyOf(const engine::Collider2D& collider) {
    return {collider.World(), collider.Id().index, collider.Id().generation};
}

}  // namespace

core::Subscription ColliderOwners::Register(engine::Collider2D collider, engine::GameObject* owner) {
    static uint64_t nextToken = 1;
    if (!collider.IsAlive() || !owner) return {};
    const Key key = KeyOf(collider);
    const uint64_t token = nextToken++;
    // Replaces any earlier owner. If token 1 is replaced by token 2, ending the first subscription
    // finds 2 and leaves the entry alone.
    Owners()[key] = Entry{owner, token};
    return core::Subscription([key, token] {
        auto found = Owners().find(key);
        // A later registration of the same collider owns the entry now.
        if (found != Owners().end() && found->second.token == token) Owners().erase(found);
    });
}

engine::GameObject* ColliderOwners::Find(const engine::Collider2D& collider) {
    if (!collider.IsAlive()) return nullptr;
    auto found = Owners().find(KeyOf(collider));
    return found == Owners().end() ? nullptr : found->second.owner.Get();
}

// Includes entries whose owner or collider is already gone, until their subscription ends.
std::size_t ColliderOwners::Count() { return Owners().size(); }

}  // namespace Game::Blocks::View
