#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Game::Blocks::Pools {
class BlockPool;
}  // namespace Game::Blocks::Pools

namespace Game::Blocks::View {
class BlockPart;
class CorePart;
}  // namespace Game::Blocks::View

namespace Game::Player::Providers {
class PlayerParametersProvider;
}  // namespace Game::Player::Providers

namespace Game::Planet::View {

class PlanetCreator;
class PlanetLayer;

/// The root of a planet's level object. Once its creator has built the planet it
/// tracks which layers still have blocks and whether the core is destroyed.
class PlanetView final : public engine::Component {
public:
    /// The creator on the same planet object.
    engine::Handle<PlanetCreator> creator;

    /// The injection entry; must run before the build. Hands the pool to the creator.
    void Construct(std::shared_ptr<Player::Providers::PlayerParametersProvider> provider,
                   std::shared_ptr<Blocks::Pools::BlockPool> blockPool);

    void PlanetCreatedListener();
    void CoreDestroyedListener(Blocks::View::BlockPart& block);
    void LayerDestroyedListener(PlanetLayer& layer);

    PlanetCreator* Creator() const { return creator.Get(); }
    Blocks::View::CorePart* CorePart() const { return _corePart.Get(); }
    bool CoreDestroyed() const { return _coreDestroyed; }
    bool IsAllLayersDestroyed() const { return _layersToDestroy.empty(); }
    const std::vector<engine::Handle<PlanetLayer>>& Layers() const { return _layers; }
    const std::vector<engine::Handle<PlanetLayer>>& LayersToDestroy() const { return _layersToDestroy; }

protected:
    void Awake() override { Listen(); }
    void OnDestroy() override;

private:
    void Listen();

    engine::Handle<Blocks::View::CorePart> _corePart;
    bool _coreDestroyed = false;
    std::vector<engine::Handle<PlanetLayer>> _layers;
    std::vector<engine::Handle<PlanetLayer>> _layersToDestroy;
    std::shared_ptr<Player::Providers::PlayerParametersProvider> _provider;
    std::shared_ptr<Blocks::Pools::BlockPool> _blockPool;
    core::Subscription _planetCreated;
    core::Subscription _coreDestroyedSubscription;
    std::vector<core::Subscription> _layerSubscriptions;
};

}  // namespace Game::Planet::View
