#pragma once

namespace Game::Blocks::Configs {
class BlockConfig;
}  // namespace Game::Blocks::Configs

namespace Game::Blocks::View {

/// What the destruction systems call on a block whose health ran out.
class IHealthOwner {
public:
    virtual ~IHealthOwner() = default;
    virtual void Kill(const Configs::BlockConfig& config) = 0;
};

}  // namespace Game::Blocks::View
