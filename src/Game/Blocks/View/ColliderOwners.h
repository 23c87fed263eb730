#pragma once

#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Collider2D.h"

namespace Game::Blocks::View {

/// Which scene object a collider belongs to, so that a block can tell what hit it
/// (drill, orb, rocket, laser ray). Colliders are generation-checked and owners are
/// held by handle: a destroyed owner or a re-used collider slot is never reported.
class ColliderOwners {
public:
    /// Links `collider` to `owner` until the returned subscription ends.
    static core::Subscription Register(engine::Collider2D collider, engine::GameObject* owner);
    /// The live owner of a live collider, or null.
    static engine::GameObject* Find(const engine::Collider2D& collider);
    static std::size_t Count();
};

}  // namespace Game::Blocks::View
