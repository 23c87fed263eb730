#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Planet/Data/SavedBlockTRS.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

namespace Ecs {
class MainAspect;
class ConfigsContainerForEcs;
}  // namespace Ecs

namespace engine {
class Material;
class Physics2D;
class Sprite;
}  // namespace engine

namespace Game::Blocks::Configs {
class BlockConfig;
}  // namespace Game::Blocks::Configs

namespace Game::Blocks::Pools {
class BlockPool;
}  // namespace Game::Blocks::Pools

namespace Game::Blocks::View {
class BlockPart;
class CorePart;
}  // namespace Game::Blocks::View

namespace Game::Planet::View {

class PlanetLayer;

/// A baked layer with its block configuration and sprite looked up.
struct SavedLayerData {
    std::shared_ptr<const Blocks::Configs::BlockConfig> config;
    std::shared_ptr<engine::Sprite> layerTexture;
    std::vector<Data::SavedBlockTRS> blocksTRSData;
    float radius = 0.f;
};

/// The baked layout of a planet.
struct SavedData {
    std::vector<SavedLayerData> data;
};

/// A built layer at run time: one material shared by its blocks.
struct LayerData {
    std::shared_ptr<engine::Material> layerMaterial;
    std::shared_ptr<const Blocks::Configs::BlockConfig> config;
    std::vector<engine::Handle<Blocks::View::BlockPart>> Parts;
    /// Position in the baked layout; breaks ties of the block-count order.
    std::size_t storedIndex = 0;
};

/// Builds a planet from its baked layout: the core, one pooled block per stored block
/// dressed with its layer's material and sprite, their entities and neighbour links.
/// Nothing is generated at run time, and every run rebuilds the planet in full.
class PlanetCreator final : public engine::Component {
public:
    static constexpr const char* LayerShader = "Custom/NewMaskShader";
    static constexpr float DepthStep = 9.9e-5f;
    static constexpr int ReleaseBatch = 600;
    static constexpr int LayerPartsCapacity = 300;
    static constexpr int LayersCapacity = 20;
    /// Blocks built in one frame at most; a larger planet is built over several.
    static constexpr int BlocksPerFrame = 400;

    float textureSize = 32.f;
    float blockDesiredSize = 0.34f;
    float blockAddRotation = 270.f;
    float coreSize = 1.5f;
    std::shared_ptr<const Blocks::Configs::BlockConfig> coreConfig;
    /// The planet's radius: the highest block centre when the layout was baked.
    float maxY = 0.f;
    std::vector<engine::Handle<PlanetLayer>> layers;
    engine::Handle<Blocks::View::CorePart> core;
    SavedData saveData;

    core::Event<> PlanetCreated;

    /// The build. Waits until the pool holds a block for every stored block, then
    /// builds, a frame wait after each BlocksPerFrame blocks; PlanetCreated is raised
    /// once the whole planet stands. Ends early, handing back what it took, when `token` is
    /// cancelled, the planet is disposed or destroyed, or a step fails (rethrown).
    tasks::Task<void> CreatePlanetAsync(std::shared_ptr<::Ecs::MainAspect> aspect,
                                        std::shared_ptr<const ::Ecs::ConfigsContainerForEcs> configs,
                                        tasks::CancellationToken token = {});
    void SetPool(std::shared_ptr<Blocks::Pools::BlockPool> pool) { _blockPool = std::move(pool); }
    /// Where the core's collider goes (the pooled blocks have theirs from the pool).
    void SetPhysics(std::shared_ptr<engine::Physics2D> physics) { _physics = std::move(physics); }
    /// Hands every block back to the pool, a frame wait after each 600, then shrinks
    /// the pool to its lobby size. Stops a build still waiting for the pool first. When
    /// the scene's token (the build's) ends on the way, the rest goes back at once.
    tasks::Task<void> DisposePlanetAsync();

    const std::vector<engine::Handle<PlanetLayer>>& Layers() const { return layers; }
    float MaxY() const { return maxY; }
    bool IsPlanetCreated() const { return _isPlanetCreated; }
    const std::vector<LayerData>& PlanetLayers() const { return _allLayers; }
    const std::shared_ptr<Blocks::Pools::BlockPool>& BlockPool() const { return _blockPool; }
    std::size_t StoredBlockCount() const;

    /// "{blockName} LAYER [{index}]".
    static std::string LayerName(const std::string& blockName, std::size_t storedIndex);

protected:
    void OnDestroy() override;

private:
    void CreateCore(const std::shared_ptr<::Ecs::MainAspect>& aspect,
                    const std::shared_ptr<const ::Ecs::ConfigsContainerForEcs>& configs);
    void CreateCoreEntity(const std::shared_ptr<::Ecs::MainAspect>& aspect,
                          const std::shared_ptr<const ::Ecs::ConfigsContainerForEcs>& configs);
    // The layer of stored layer `storedIndex`, listed with no blocks yet.
    PlanetLayer& CreateLayer(std::size_t storedIndex);
    // One pooled block of the layer made last, dressed and given its entity.
    void CreateBlock(PlanetLayer& layer, const SavedLayerData& stored, const Data::SavedBlockTRS& trs,
                     const std::shared_ptr<::Ecs::MainAspect>& aspect,
                     const std::shared_ptr<const ::Ecs::ConfigsContainerForEcs>& configs, float& depth);
    void CreateBlockEntity(Blocks::View::BlockPart& part, const Blocks::Configs::BlockConfig& config,
                           const std::shared_ptr<::Ecs::MainAspect>& aspect,
                           const std::shared_ptr<const ::Ecs::ConfigsContainerForEcs>& configs);
    void SetupNeighbors();
    /// Releases every block of `_allLayers` into the pool; no frame waits.
    void ReleaseTakenBlocks();

    std::vector<LayerData> _allLayers;
    std::shared_ptr<Blocks::Pools::BlockPool> _blockPool;
    std::shared_ptr<engine::Physics2D> _physics;
    tasks::CancellationSource _buildCts;
    tasks::CancellationToken _sceneToken;
    bool _isPlanetCreated = false;
};

/// The layer material: the layer shader with the configuration's textures and colours.
std::shared_ptr<engine::Material> CreateLayerMaterial(const Blocks::Configs::BlockConfig& config,
                                                      const std::shared_ptr<engine::Sprite>& layerSprite);

}  // namespace Game::Planet::View
