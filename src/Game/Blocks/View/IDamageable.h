#pragma once

namespace Game::Blocks::View {

/// What the damage systems call on a block that took a hit.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    /// `hpPart`: health left as a fraction; `stageIndex`: damage stage 0..3.
    virtual void Damage(float hpPart, int stageIndex) = 0;
};

}  // namespace Game::Blocks::View
