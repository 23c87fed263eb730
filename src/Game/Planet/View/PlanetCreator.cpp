/*
 * Builds a planet from its stored layout and gives its blocks back to the pool afterwards. The
 * build makes the core, waits for the pool to grow, then walks the stored layers from last to
 * first, taking a pooled block and making an entity for each stored block. Neighbour links come
 * last, because stored indices can be turned into blocks only once all layers stand and are
 * sorted. `_allLayers` records which blocks are out of the pool; releasing and disposing both
 * empty it, so a block is not handed back twice. The pool has to be set before the build starts.
 */
#include "Game/Planet/View/PlanetCreator.h"

#include "Extensions/EngineExtensions.h"
#include <stdexcept>

#include "Ecs/MainAspect.h"
#include "Ecs/MirelundEcsUtils.h"
#include "Ecs/BaseEcsComponentsData.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreStage.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "Game/Blocks/View/CorePart.h"
#include "Game/Damage/Ecs/Components/DamageableComponent.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Health/Ecs/Components/HealthOwner.h"
#include "Game/Planet/Data/LayerSortOrder.h"
#include "Game/Planet/View/PlanetLayer.h"
#include "platform/ecs/World.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

namespace Game::Planet::View {

namespace {

using Blocks::Configs::BlockConfig;
using Blocks::View::BlockPart;
using View = Blocks::View::BlockPartDamageView;

// An empty name and a sprite the library doesn't have both give null, so a missing texture doesn't
// stop the build.
std::shared_ptr<engine::Texture> TextureOf(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    auto found = engine::SpriteLibrary::Get(sprite);
    return found ? found->GetTexture() : nullptr;
}

// Each base component is added when absent and overwritten when present.
void CreateBasePartEcsComponents(::Ecs::MainAspect& aspect, ecs::Entity entity, const BlockConfig& config,
                                 BlockPart& part) {
    aspect.BlockId.Ensure(entity).ID = config.id;
    // Health starts full: a configured health of 5 gives 5 of 5. A pooled block therefore carries
    // no damage from its last use into the new entity.
    auto& health = aspect.Health.Ensure(entity);
    health.Current = static_cast<float>(config.health);
    health.Max = static_cast<float>(config.health);
    aspect.BlockDurabilityLevel.Ensure(entity).Level = config.durabilityLevel;
    aspect.Damageable.Ensure(entity).Damageable = &part;
    aspect.HealthOwner.Ensure(entity).Owner = &part;
}

}  // namespace

// Called once per layer, and the blocks of that layer share the result. Without an effects
// configuration the mask, sparkle and flash properties are not set at all.
std::shared_ptr<engine::Material> CreateLayerMaterial(const BlockConfig& config,
                                                      const std::shared_ptr<engine::Sprite>& layerSprite) {
    auto material = engine::Material::Create(PlanetCreator::LayerShader);
    material->SetTexture(View::MainTex, layerSprite ? layerSprite->GetTexture() : nullptr);
    if (const auto& effects = config.effectsConfig) {
        material->SetTexture(View::MaskTex, TextureOf(effects->destructionMaskTexture));
        material->SetTexture(View::LeftSide, TextureOf(effects->leftMask));
        material->SetTexture(View::RightSide, TextureOf(effects->rightMask));
        material->SetTexture(View::TopSide, TextureOf(effects->topMask));
        material->SetTexture(View::BottomSide, TextureOf(effects->bottomMask));
        // An empty sparkle name leaves the property unset, whereas an empty mask name above sets a
        // null texture.
        if (!effects->sparkleTexture.empty())
            material->SetTexture(View::SparkleTex, TextureOf(effects->sparkleTexture));
        material->SetColor(View::SparkleColor, effects->sparkleColor);
        material->SetColor(View::FlashColorID, effects->flashColor);
    }
    material->SetColor(View::PaintColor, config.paintColor);
    material->SetColor(View::GradientColor1, config.gradientColor1);
    material->SetColor(View::GradientColor2, config.gradientColor2);
    const bool fluid = config.effectConfig && config.effectConfig->enableFluid;
    // Written in both cases, so the switch is explicitly 0 for a layer without fluid. Noise and
    // strength are set only when fluid is on and a noise texture is named.
    material->SetFloat(View::EnableFluid, fluid ? 1.f : 0.f);
    if (fluid && !config.effectConfig->noiseTexture.empty()) {
        material->SetTexture(View::NoiseTex, TextureOf(config.effectConfig->noiseTexture));
        material->SetFloat(View::FluidStrength, config.effectConfig->fluidStrength);
    }
    return material;
}

// The index is the place in the stored layout, not in the sorted list of PlanetLayers(): "Stone"
// at 3 gives "Stone LAYER [3]".
std::string PlanetCreator::LayerName(const std::string& blockName, std::size_t storedIndex) {
    return blockName + " LAYER [" + std::to_string(storedIndex) + "]";
}

// Sums the blocks of all stored layers. The core is not among them, as it comes from a prefab and
// not from the pool.
std::size_t PlanetCreator::StoredBlockCount() const {
    std::size_t count = 0;
    for (const auto& layer : saveData.data) count += layer.blocksTRSData.size();
    return count;
}

// The shared pointers are taken by value because the coroutine outlives the call: its own copies
// keep the aspect and the configs alive across the waits.
tasks::Task<void> PlanetCreator::CreatePlanetAsync(std::shared_ptr<::Ecs::MainAspect> aspect,
                                                   std::shared_ptr<const ::Ecs::ConfigsContainerForEcs> configs,
                                                   tasks::CancellationToken token) {
    if (!_blockPool) throw std::runtime_error("PlanetCreator: no block pool was set before the build");
    if (!aspect) throw std::runtime_error("PlanetCreator: no run world for the planet");
    // Kept apart from the build's token: disposing cancels the build but still needs a live token
    // for its own frame waits.
    _sceneToken = token;
    _buildCts = tasks::CancellationSource::CreateLinked({token});
    const tasks::CancellationToken buildToken = _buildCts.Token();
    // The component can be destroyed during a wait, so this handle is tested after each one before
    // any member is touched.
    const engine::Handle<PlanetCreator> self = this;

    // Comes before the first wait and outside the try below: a failure here has no pooled blocks
    // to hand back.
    CreateCore(aspect, configs);
    _allLayers.clear();
    _allLayers.reserve(LayersCapacity);
    const int blockCount = static_cast<int>(StoredBlockCount());

    // The pool grows in thirds so that taking blocks below never instantiates on the spot.
    auto resize = _blockPool->TryResizePoolAsync(blockCount, blockCount / 3);
    try {
        // Polls the resize instead of awaiting it, so that cancelling ends this wait even while
        // the pool is still growing.
        co_await tasks::WaitUntil([&resize] { return resize.IsCompleted(); }, buildToken);
    } catch (const tasks::OperationCanceled&) {
        co_return;  // left before a single block was taken
    }
    // Nothing has been taken from the pool yet, so leaving here needs no release.
    if (!self || buildToken.IsCancellationRequested()) co_return;

    // Runs on through all layers and is not reset, so each block gets its own offset: after 1000
    // blocks it is about 0.099.
    float depth = 0.f;
    int madeThisFrame = 0;
    try {
        // The test comes before the decrement, so the unsigned index stops at 0 without wrapping:
        // three layers give 2, 1, 0, and an empty layout skips the loop.
        for (std::size_t i = saveData.data.size(); i-- > 0;) {
            PlanetLayer& layer = CreateLayer(i);
            // This reference and the loop over its blocks stay in use across the frame waits, so
            // `saveData` must not change while a build runs.
            const SavedLayerData& stored = saveData.data[i];
            for (const Data::SavedBlockTRS& trs : stored.blocksTRSData) {
                CreateBlock(layer, stored, trs, aspect, configs, depth);
                // A large planet goes over several frames, so that no frame stalls; the
                // ship waits for the whole of it.
                if (++madeThisFrame < BlocksPerFrame) continue;
                // The count carries over from layer to layer: 1000 blocks wait after the 400th and
                // the 800th, and the last 200 follow without a wait.
                madeThisFrame = 0;
                try {
                    // The exception is swallowed because the two checks below decide what to do: a
                    // destroyed planet must not be touched, while a cancelled one still has to
                    // release its blocks.
                    co_await tasks::NextFrame(tasks::FramePhase::Update, buildToken);
                } catch (const tasks::OperationCanceled&) {}
                if (!self) co_return;  // destroyed: its OnDestroy handed the blocks back
                if (buildToken.IsCancellationRequested()) {
                    ReleaseTakenBlocks();  // nothing when disposing took them already
                    co_return;
                }
            }
        }
        // Must follow the whole loop, since a block's neighbours can lie in layers built after its
        // own.
        SetupNeighbors();
    } catch (...) {
        // A half-built planet must not keep pooled blocks that nobody hands back.
        ReleaseTakenBlocks();
        throw;
    }
    // Set before the event, so listeners that ask IsPlanetCreated() already get true.
    _isPlanetCreated = true;
    PlanetCreated.Raise();
}

// Places the core at the planet's centre and, when physics was set, gives it a collider. A missing
// configuration, prefab or CorePart throws.
void PlanetCreator::CreateCore(const std::shared_ptr<::Ecs::MainAspect>& aspect,
                               const std::shared_ptr<const ::Ecs::ConfigsContainerForEcs>& configs) {
    if (!coreConfig) throw std::runtime_error("PlanetCreator: the planet has no core configuration");
    auto prefab = engine::Resources::FindPrefab(coreConfig->viewTemplate);
    if (!prefab)
        throw std::runtime_error("PlanetCreator: no core view template at \"" + coreConfig->viewTemplate + "\"");
    engine::GameObject* copy = engine::Object::Instantiate(*prefab, GetTransform());
    auto* corePart = copy->GetComponentInChildren<Blocks::View::CorePart>(true);
    if (!corePart) {
        // The copy is already in the scene, so it is removed before the throw.
        engine::Object::Destroy(copy);
        throw std::runtime_error("PlanetCreator: the core template \"" + coreConfig->viewTemplate +
                                 "\" has no CorePart");
    }
    copy->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    copy->GetTransform()->SetLocalScale({coreSize, coreSize, coreSize});
    core = corePart;
    if (_physics) {
        corePart->AttachCollider(*_physics);
        // Collider sizes are in world units: the core's follows its scale.
        const float side = coreSize * corePart->collidesSizeCoef;
        // With a core size of 1.5 and a coefficient of 0.8, for example, the side is 1.2.
        corePart->Collider().SetBoxSize({side, side});
    }
    CreateCoreEntity(aspect, configs);
}

// Needs `core` to be set, and runs after the core is placed and scaled so that SyncCollider sees
// its final transform.
void PlanetCreator::CreateCoreEntity(const std::shared_ptr<::Ecs::MainAspect>& aspect,
                                     const std::shared_ptr<const ::Ecs::ConfigsContainerForEcs>& configs) {
    Blocks::View::CorePart& corePart = *core;
    corePart.Initialize(aspect, configs);
    corePart.SyncCollider();
    ecs::Entity entity = ecs::NullEntity;
    // NewEntity fills in `entity`, so it has to come before the calls that add components to it.
    aspect->Block.NewEntity(entity).Reference = &corePart;
    aspect->CoreTag.Ensure(entity);
    aspect->CoreStage.Ensure(entity).CurrentStage = -1;
    CreateBasePartEcsComponents(*aspect, entity, *coreConfig, corePart);
    // The part learns of its entity last, when the components are in place.
    corePart.SetEntity(entity);
}

PlanetLayer& PlanetCreator::CreateLayer(std::size_t storedIndex) {
    const SavedLayerData& stored = saveData.data[storedIndex];
    if (!stored.config)
        throw std::runtime_error("PlanetCreator: stored layer " + std::to_string(storedIndex) +
                                 " has no block configuration");
    const BlockConfig& config = *stored.config;

    engine::GameObject* layerObject = engine::GameObject::Create(LayerName(config.blockName, storedIndex));
    auto* layer = layerObject->AddComponent<PlanetLayer>();
    layerObject->GetTransform()->SetPosition(GetTransform()->Position());
    layerObject->GetTransform()->SetParent(GetTransform());
    layer->SetRotationOffset(blockAddRotation);
    layer->config = stored.config;
    layer->radius = stored.radius;
    // Appended in build order, last stored layer first. `_allLayers` is sorted later, so the same
    // index in the two lists can mean different layers.
    layers.push_back(layer);

    // Listed before it is filled, so a failure part-way still hands its blocks back.
    LayerData& data = _allLayers.emplace_back();
    data.layerMaterial = CreateLayerMaterial(config, stored.layerTexture);
    data.config = stored.config;
    // Lets SetupNeighbors find the layer's stored place again, since the build fills the list in
    // reverse.
    data.storedIndex = storedIndex;
    // Room for at least 300: a layer of 120 blocks reserves 300, one of 450 reserves 450.
    data.Parts.reserve(std::max<std::size_t>(LayerPartsCapacity, stored.blocksTRSData.size()));
    layer->parts.reserve(stored.blocksTRSData.size());
    return *layer;
}

void PlanetCreator::CreateBlock(PlanetLayer& layer, const SavedLayerData& stored, const Data::SavedBlockTRS& trs,
                                const std::shared_ptr<::Ecs::MainAspect>& aspect,
                                const std::shared_ptr<const ::Ecs::ConfigsContainerForEcs>& configs, float& depth) {
    const BlockConfig& config = *stored.config;
    // The last entry must be the one CreateLayer made for this same stored layer, so blocks of two
    // layers cannot be built in turns.
    LayerData& data = _allLayers.back();
    BlockPart* part = _blockPool->GetBlock();
    if (!part) throw std::runtime_error("PlanetCreator: the block pool gave no block");
    // Recorded as soon as it is taken: if a later step throws, the release still finds this block.
    data.Parts.push_back(part);
    if (View* damage = part->DamageView()) {
        // The whole view: a glow of an earlier run may have moved its sprite.
        Extensions::EngineExtensions::SetLayerRecursively(damage->ViewGo(), BlockPart::ColliderLayer);
        if (engine::Transform* sprite = damage->SpriteTransform()) {
            const engine::Vector3 at = sprite->LocalPosition();
            sprite->SetLocalPosition({at.x, at.y, -depth});
        }
    }
    // Advances even for a block without a damage view, so the offset depends only on the block's
    // place in the build.
    depth += DepthStep;
    part->SetMaterial(data.layerMaterial, config);
    // Only indices are copied here; SetupNeighbors turns them into links to blocks.
    part->LowerNeighborData = trs.lowerNeighbors;
    part->UpperNeighborData = trs.upperNeighbors;
    part->LeftNeighborData = trs.leftNeighbor;
    part->RightNeighborData = trs.rightNeighbor;
    part->SetupSizeOnCreation(trs.scale, blockDesiredSize, config);
    part->PartTransform()->SetPositionAndRotation(trs.pos, trs.rot);
    part->SetBlockSprite(stored.layerTexture, false);
    layer.parts.push_back(part);
    CreateBlockEntity(*part, config, aspect, configs);
}

void PlanetCreator::CreateBlockEntity(BlockPart& part, const BlockConfig& config,
                                      const std::shared_ptr<::Ecs::MainAspect>& aspect,
                                      const std::shared_ptr<const ::Ecs::ConfigsContainerForEcs>& configs) {
    part.Initialize(aspect, configs);
    part.SetDamageEffectConfig(config.effectsConfig);
    ecs::Entity entity = ecs::NullEntity;
    aspect->Block.NewEntity(entity).Reference = &part;
    // Base components go on before the configuration's own, which are optional.
    CreateBasePartEcsComponents(*aspect, entity, config, part);
    if (config.ecsComponents)
        ::Ecs::MirelundEcsUtils::ProcessAuthoring(*aspect->GetWorld(), entity, config.ecsComponents->components);
    part.SetEntity(entity);
}

void PlanetCreator::SetupNeighbors() {
    // Most blocks first, equal counts by stored index: the order the baker counted in.
    std::vector<std::size_t> counts(saveData.data.size(), 0);
    // Both tables are indexed by stored place. Each stored layer has been built by now, so no
    // entry stays null.
    std::vector<LayerData*> byStored(saveData.data.size(), nullptr);
    for (LayerData& layer : _allLayers) {
        counts[layer.storedIndex] = layer.Parts.size();
        byStored[layer.storedIndex] = &layer;
    }
    std::vector<LayerData> sorted;
    sorted.reserve(_allLayers.size());
    // Counts of 40, 90 and 40 give the order 1, 0, 2.
    for (std::size_t stored : Data::LayerSortOrder::Of(counts)) sorted.push_back(std::move(*byStored[stored]));
    _allLayers = std::move(sorted);

    auto find = [this](const Data::NeighborData& n) -> BlockPart* {
        // `layerIndex` is a place in the sorted list: in an order of 1, 0, 2, index 0 means stored
        // layer 1. An index out of range, negative ones included, makes `at` throw, and the build
        // then releases its blocks.
        return _allLayers.at(static_cast<std::size_t>(n.layerIndex))
            .Parts.at(static_cast<std::size_t>(n.blockIndex))
            .Get();
    };
    for (LayerData& layer : _allLayers) {
        for (const auto& handle : layer.Parts) {
            BlockPart& part = *handle;
            part.LeftNeighbor = find(part.LeftNeighborData);
            part.RightNeighbor = find(part.RightNeighborData);
            for (const auto& n : part.UpperNeighborData) part.UpperNeighbors.emplace_back(find(n));
            for (const auto& n : part.LowerNeighborData) part.LowerNeighbors.emplace_back(find(n));
        }
    }
}

void PlanetCreator::ReleaseTakenBlocks() {
    // Listening ends first, so a block that is back in the pool can no longer count against this
    // planet's layers.
    for (const auto& layer : layers)
        if (layer) layer->StopListening();
    if (_blockPool)
        for (const LayerData& layer : _allLayers)
            for (const auto& part : layer.Parts)
                if (part) _blockPool->ReleaseBlock(part.Get());
    // Makes a second call harmless: it finds no blocks to release.
    _allLayers.clear();
}

tasks::Task<void> PlanetCreator::DisposePlanetAsync() {
    if (!engine::Application::IsPlaying()) co_return;
    // A build still waiting for the pool must not take blocks after this.
    if (!_buildCts.IsDisposed()) _buildCts.Cancel();
    for (const auto& layer : layers)
        if (layer) layer->StopListening();
    // Nothing of `this` is touched after the first wait: the scene may go meanwhile.
    std::shared_ptr<Blocks::Pools::BlockPool> pool = _blockPool;
    const tasks::CancellationToken token = _sceneToken;
    // Moving the list out leaves OnDestroy nothing to release if the scene goes during a wait.
    std::vector<LayerData> taken = std::move(_allLayers);
    _allLayers.clear();
    int released = 0;
    bool leaving = false;
    for (const LayerData& layer : taken) {
        for (const auto& part : layer.Parts) {
            if (pool && part) pool->ReleaseBlock(part.Get());
            // Batches run across layers: 1500 blocks wait after 600 and 1200. Once `leaving` is
            // set, the rest go back without further waits.
            if (++released < ReleaseBatch || leaving) continue;
            released = 0;
            try {
                co_await tasks::NextFrame(tasks::FramePhase::Update, token);
            } catch (const tasks::OperationCanceled&) {
                leaving = true;  // no block may stay out of the pool
            }
        }
    }
    // Skipped when the scene is ending, as shrinking would take further waits.
    if (pool && !leaving) {
        auto shrink = pool->ResizePoolToLobbyMaxAsync(ReleaseBatch);
        co_await shrink;
    }
}

void PlanetCreator::OnDestroy() {
    // Ends a wait the build may be in; it then finds its handle empty and returns without touching
    // this object.
    if (!_buildCts.IsDisposed()) _buildCts.Cancel();
    // A scene that failed to start goes without the hand-back: its blocks still belong
    // to the application's pool.
    ReleaseTakenBlocks();
}

}  // namespace Game::Planet::View
