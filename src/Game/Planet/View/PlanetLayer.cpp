/*
 * Counts a layer's blocks down through their destroyed events, keeping one subscription per block
 * that has not yet been counted.
 */
#include "Game/Planet/View/PlanetLayer.h"

#include "Game/Blocks/View/BlockPart.h"
#include "platform/engine/GameObject.h"

namespace Game::Planet::View {

void PlanetLayer::Initialize(std::shared_ptr<Player::Providers::PlayerParametersProvider> provider) {
    _provider = std::move(provider);
    _blocksRemaining = static_cast<int>(parts.size());
    _partsToDestroy = parts;
    // Dropping old subscriptions first lets a repeated call start afresh without hearing a block
    // twice.
    _listening.clear();
    for (const auto& handle : parts) {
        Blocks::View::BlockPart* part = handle.Get();
        if (!part || _listening.contains(part)) continue;
        _listening.emplace(part, part->BlockDestroyed.Subscribe(
                                     [this](Blocks::View::BlockPart& block) { BlockDestroyedListener(block); }));
    }
}

void PlanetLayer::BlockDestroyedListener(Blocks::View::BlockPart& block) {
    // A block counts once, however often it is killed.
    auto it = _listening.find(&block);
    if (it == _listening.end()) return;
    _listening.erase(it);
    --_blocksRemaining;
    // With three blocks the count goes 2, 1, 0, and only the last step raises the event.
    if (_blocksRemaining > 0) return;
    LayerDestroyed.Raise(*this);
    _layerDestroyed = true;
}

// Destroying the subscriptions ends them; the remaining count keeps its value.
void PlanetLayer::StopListening() { _listening.clear(); }

std::vector<Blocks::View::BlockPart*> PlanetLayer::Parts() const {
    return GetGameObject()->GetComponentsInChildren<Blocks::View::BlockPart>(true);
}

}  // namespace Game::Planet::View
