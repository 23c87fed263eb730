/*
 * Turns a planet id into a planet object in two steps. LoadLayout reads the level and checks it
 * against the spawn heights of the current configs; Instantiate then swaps the layout's ids and
 * names for block configurations and sprites and hands them to a creator and a view on a new
 * object. The blocks themselves are built later through that creator, under the token that Dispose
 * cancels.
 */
#include "Game/Planet/Services/PlanetLevelFactory.h"

#include <stdexcept>

#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Blocks/Pools/BlockPoolsInitializer.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/MotherShip/Configs/MotherShipConfig.h"
#include "Game/Planet/Data/LevelLayoutReader.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Planet::Services {

// The physics list may be empty, which leaves _physics null; of several entries only the first is
// used.
PlanetLevelFactory::PlanetLevelFactory(std::shared_ptr<Blocks::Pools::BlockPool> blockPool,
                                       std::shared_ptr<Player::Providers::PlayerParametersProvider> parameters,
                                       std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> blocks,
                                       std::shared_ptr<Player::Configs::PlayerCreationConfig> playerConfig,
                                       std::shared_ptr<MotherShip::Configs::MotherShipConfig> motherShipConfig,
                                       std::vector<std::shared_ptr<Blocks::Pools::BlockPoolsInitializer>> poolFill,
                                       std::vector<std::shared_ptr<engine::Physics2D>> physics)
    : levelsFolder(engine::Resources::FilePath("levels")), _blockPool(std::move(blockPool)),
      _parameters(std::move(parameters)), _blocks(std::move(blocks)), _playerConfig(std::move(playerConfig)),
      _motherShipConfig(std::move(motherShipConfig)), _poolFill(std::move(poolFill)),
      _physics(physics.empty() ? nullptr : physics.front()) {}

// A missing config leaves the SpawnHeights defaults in place, so the spawn check still has values
// to work with.
Data::SpawnHeights PlanetLevelFactory::Heights() const {
    Data::SpawnHeights heights;
    if (_playerConfig) {
        heights.playerSpawnOffset = _playerConfig->PlayerSpawnOffset();
        heights.useDepartureFromShip = _playerConfig->UseDepartureFromShip();
        heights.departureDistance = _playerConfig->DepartureDescriptor().DepartureDistance;
    }
    if (_motherShipConfig) heights.motherShipSpawnOffset = _motherShipConfig->MotherShipSpawnOffset();
    return heights;
}

Data::LevelLayout PlanetLevelFactory::LoadLayout(const std::string& planetId) const {
    // The reader refuses ids that could leave the levels folder and checks every neighbour.
    Data::LevelLayout layout = Data::LevelLayoutReader::LoadLevel(planetId, levelsFolder);
    // Runs after the read because the border and the start height both depend on the layout's
    // maxY. It throws, so a layout that fails is not returned.
    Data::PlanetSpawnCheck::Validate(layout, Heights());
    return layout;
}

View::PlanetView* PlanetLevelFactory::Instantiate(const Data::LevelLayout& layout) const {
    // A missing provider and an unknown id end in the same exception, so callers get a
    // configuration that is not null.
    auto lookUp = [&](int32_t id) {
        auto config = _blocks ? _blocks->GetConfig(id) : nullptr;
        if (!config)
            throw std::runtime_error("Planet \"" + layout.planetId + "\": no block configuration with id " +
                                     std::to_string(id));
        return config;
    };
    // The state test keeps a fill that has already started from being started again.
    if (_blockPool && _blockPool->State() == Blocks::Pools::BlockPool::FillState::NotStarted)
        for (const auto& fill : _poolFill) fill->Initialize();

    View::SavedData saved;
    saved.data.reserve(layout.layers.size());
    // Layers keep their stored order here, while neighbour records count layers in sorted order,
    // so a record's layerIndex must not be used directly on saved.data.
    for (const Data::SavedLayerData& stored : layout.layers) {
        View::SavedLayerData& layer = saved.data.emplace_back();
        layer.config = lookUp(stored.config);
        layer.layerTexture = engine::SpriteLibrary::Get(stored.layerTexture);
        layer.blocksTRSData = stored.blocksTRSData;
        layer.radius = stored.radius;
    }

    engine::GameObject* root = engine::GameObject::Create("Planet " + layout.planetId);
    auto* creator = root->AddComponent<View::PlanetCreator>();
    creator->textureSize = layout.textureSize;
    creator->blockDesiredSize = layout.blockDesiredSize;
    creator->blockAddRotation = layout.blockAddRotation;
    creator->coreSize = layout.coreSize;
    creator->coreConfig = lookUp(layout.coreConfig);
    creator->maxY = layout.maxY;
    // saved is moved from here and must not be read below.
    creator->saveData = std::move(saved);
    creator->SetPhysics(_physics);
    auto* view = root->AddComponent<View::PlanetView>();
    // The creator is linked before the view is returned, since PlanetCreateSystem starts the build
    // through view->Creator().
    view->creator = creator;
    view->Construct(_parameters, _blockPool);
    return view;
}

void PlanetLevelFactory::Dispose() {
    // Makes a second call harmless: the source is cancelled and disposed once.
    if (_sceneCts.IsDisposed()) return;
    // Cancelling comes before disposing so that work holding the token is told to stop. WatchBuild
    // takes the resulting OperationCanceled as a normal end and does not report the planet as
    // unavailable.
    _sceneCts.Cancel();
    _sceneCts.Dispose();
}

}  // namespace Game::Planet::Services
