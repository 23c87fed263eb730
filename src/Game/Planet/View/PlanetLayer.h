#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Game::Blocks::Configs {
class BlockConfig;
}  // namespace Game::Blocks::Configs

namespace Game::Blocks::View {
class BlockPart;
}  // namespace Game::Blocks::View

namespace Game::Player::Providers {
class PlayerParametersProvider;
}  // namespace Game::Player::Providers

namespace Game::Planet::View {

/// One ring of blocks of a run: counts its blocks down as they are destroyed and
/// reports itself destroyed once, with the last of them.
class PlanetLayer final : public engine::Component {
public:
    /// The layer's blocks in stored order (filled by the planet build).
    std::vector<engine::Handle<Blocks::View::BlockPart>> parts;
    float radius = 0.f;
    std::shared_ptr<const Blocks::Configs::BlockConfig> config;
    float blocksRotOffset = 270.f;

    /// Raised once, when the last counted block goes.
    core::Event<PlanetLayer&> LayerDestroyed;

    /// Starts counting `parts`. A layer without parts never reports itself destroyed.
    void Initialize(std::shared_ptr<Player::Providers::PlayerParametersProvider> provider);
    void BlockDestroyedListener(Blocks::View::BlockPart& block);
    /// Stops listening to the blocks: they go back to the pool and live on in other runs.
    void StopListening();
    void SetRotationOffset(float offset) { blocksRotOffset = offset; }

    bool IsLayerDestroyed() const { return _layerDestroyed; }
    int BlocksRemaining() const { return _blocksRemaining; }
    const std::vector<engine::Handle<Blocks::View::BlockPart>>& PartsToDestroy() const { return _partsToDestroy; }
    const std::shared_ptr<Player::Providers::PlayerParametersProvider>& Provider() const { return _provider; }
    /// The block parts among the layer object's children (the run's blocks live under the pool).
    std::vector<Blocks::View::BlockPart*> Parts() const;

private:
    std::vector<engine::Handle<Blocks::View::BlockPart>> _partsToDestroy;
    std::unordered_map<const Blocks::View::BlockPart*, core::Subscription> _listening;
    std::shared_ptr<Player::Providers::PlayerParametersProvider> _provider;
    int _blocksRemaining = 0;
    bool _layerDestroyed = false;
};

}  // namespace Game::Planet::View
