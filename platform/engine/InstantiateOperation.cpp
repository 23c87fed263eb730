/*
 * Spreads the copying of a prefab over frames. Start records the request and subscribes Advance to
 * the player loop's early update; each tick adds a batch until the count is reached or the parent
 * is gone, then the subscription is dropped.
 */
#include "platform/engine/InstantiateOperation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Prefab.h"

#include <algorithm>

namespace engine {

std::shared_ptr<InstantiateOperation> InstantiateOperation::Start(std::shared_ptr<Prefab> prefab, int count,
                                                                  Transform* parent, int perFrame) {
    auto op = std::shared_ptr<InstantiateOperation>(new InstantiateOperation());
    op->_prefab = std::move(prefab);
    op->_parent = parent;
    // Kept apart from the handle, which reads null both when no parent was given and when the
    // parent has been freed.
    op->_hasParent = parent != nullptr;
    op->_count = std::max(0, count);
    // At least 1, since batches of 0 would never finish.
    op->_perFrame = std::max(1, perFrame);
    op->_result.reserve(static_cast<size_t>(op->_count));
    if (!op->_prefab || op->_count == 0) {
        op->_done = true;
        return op;
    }
    // The operation owns _tick, so a strong capture could keep it alive through its own callback;
    // with a weak one, building stops once the last owner lets go.
    std::weak_ptr<InstantiateOperation> weak = op;
    op->_tick = PlayerLoop::Add(LoopPhase::EarlyUpdate, 10, "instantiate", [weak] {
        if (auto self = weak.lock()) self->Advance();
    });
    return op;
}

void InstantiateOperation::Advance() {
    if (_done) return;
    Transform* parent = _parent.Get();
    if (_hasParent && (!parent || parent->IsDestroying())) {
        // The parent went away: stop rather than spill copies into the scene root.
        _done = true;
        _tick.Reset();
        return;
    }
    // With a count of 5 and 2 per frame, the ticks leave 2, 4, then 5 copies.
    for (int i = 0; i < _perFrame && static_cast<int>(_result.size()) < _count; ++i)
        _result.emplace_back(Object::Instantiate(*_prefab, parent));
    if (static_cast<int>(_result.size()) >= _count) {
        _done = true;
        _tick.Reset();
    }
}

}  // namespace engine
