/*
 * Connects a planet's build to the tracking of its destruction. Once the creator reports the
 * planet built, the view starts each layer's count and subscribes to the layers and the core.
 * Destroyed layers then leave the list of those still standing, and the core's end sets a flag.
 */
#include "Game/Planet/View/PlanetView.h"

#include <algorithm>

#include "Game/Blocks/View/CorePart.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetLayer.h"
#include "platform/engine/GameObject.h"

namespace Game::Planet::View {

void PlanetView::Construct(std::shared_ptr<Player::Providers::PlayerParametersProvider> provider,
                           std::shared_ptr<Blocks::Pools::BlockPool> blockPool) {
    _provider = std::move(provider);
    _blockPool = std::move(blockPool);
    // Subscribes before the pool is handed over, so the view is listening before a build can take
    // blocks.
    Listen();
    if (PlanetCreator* planet = creator.Get()) planet->SetPool(_blockPool);
}

void PlanetView::Listen() {
    // Keeps a repeated call from subscribing twice.
    if (_planetCreated.Active()) return;
    if (PlanetCreator* planet = creator.Get())
        _planetCreated = planet->PlanetCreated.Subscribe([this] { PlanetCreatedListener(); });
}

void PlanetView::PlanetCreatedListener() {
    _corePart = GetGameObject()->GetComponentInChildren<Blocks::View::CorePart>(true);
    _layers = creator ? creator->Layers() : std::vector<engine::Handle<PlanetLayer>>{};
    _layerSubscriptions.clear();
    for (const auto& handle : _layers) {
        PlanetLayer* layer = handle.Get();
        if (!layer) continue;
        // The count must be set up before blocks can be destroyed, as the layer hears nothing
        // until then.
        layer->Initialize(_provider);
        _layerSubscriptions.push_back(
            layer->LayerDestroyed.Subscribe([this](PlanetLayer& destroyed) { LayerDestroyedListener(destroyed); }));
    }
    if (Blocks::View::CorePart* core = _corePart.Get())
        _coreDestroyedSubscription =
            core->BlockDestroyed.Subscribe([this](Blocks::View::BlockPart& block) { CoreDestroyedListener(block); });
    _layersToDestroy = _layers;
}

void PlanetView::CoreDestroyedListener(Blocks::View::BlockPart&) {
    // One report is enough, so the subscription ends with it.
    _coreDestroyedSubscription.Reset();
    _coreDestroyed = true;
}

void PlanetView::LayerDestroyedListener(PlanetLayer& layer) {
    const engine::Handle<PlanetLayer> handle = &layer;
    auto it = std::find(_layersToDestroy.begin(), _layersToDestroy.end(), handle);
    // A layer that is not in the list is ignored.
    if (it != _layersToDestroy.end()) _layersToDestroy.erase(it);
}

void PlanetView::OnDestroy() {
    _planetCreated.Reset();
    _layerSubscriptions.clear();
    _coreDestroyedSubscription.Reset();
}

}  // namespace Game::Planet::View
