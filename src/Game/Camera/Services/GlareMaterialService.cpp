/*
 * Picks visible block parts at random and plays glints on them for as long as the run lasts. The
 * constructor starts a wait for the game camera; after that, Tick refreshes the view planes that
 * the group loops read. SetupGlareSystem needs the layers set beforehand: it groups them, prepares
 * their materials and starts one loop per group. A loop marks a part as IsAnimating and hands it
 * to a task of its own, which clears the mark after the glint and a pause. One cancellation source
 * ends the waits and the loops.
 */
#include "Game/Camera/Services/GlareMaterialService.h"

#include "Ecs/Utils/Randomizer.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/View/GameCameraView.h"
#include "platform/core/Log.h"
#include "platform/engine/GeometryUtility.h"
#include "platform/engine/Material.h"
#include "platform/engine/Time.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Game::Camera::Services {

namespace {

using Blocks::View::BlockPart;
using Blocks::View::BlockPartDamageView;

// Linear between the bounds: a chance of 0.25 between 2 and 6 gives 3.
float Range(float min, float max) { return min + (max - min) * ::Ecs::Utils::Randomizer::GetChance(); }

}  // namespace

GlareMaterialService::GlareMaterialService(std::shared_ptr<Providers::CamerasProvider> camerasProvider)
    : _camerasProvider(std::move(camerasProvider)) {
    SetCameraRef(_cts.Token()).Forget();
}

GlareMaterialService::~GlareMaterialService() { Dispose(); }

// May be called more than once, as the destructor calls it too. Cancelling comes before disposing
// so that pending waits are told to end.
void GlareMaterialService::Dispose() {
    if (_cts.IsDisposed()) return;
    _cts.Cancel();
    _cts.Dispose();
}

tasks::Task<void> GlareMaterialService::SetCameraRef(tasks::CancellationToken token) {
    try {
        co_await tasks::WaitUntil(
            [this] {
                // Polled every frame until the run's camera is made: ask quietly first, so
                // the wait does not log an error per frame.
                if (!_camerasProvider || !_camerasProvider->Cameras().count(CamerasType::GameCamera)) return false;
                View::GameCameraView* camera = nullptr;
                if (!_camerasProvider->TryGetCamera(CamerasType::GameCamera, camera)) return false;
                _gameCamera = camera;
                return true;
            },
            token);
    } catch (const tasks::OperationCanceled&) {
        co_return;
    }
    // Set only after a successful wait; a cancelled one leaves Tick idle.
    _isInitialized = true;
}

// A frame without a camera keeps the last planes, so the loops go on with the previous view.
void GlareMaterialService::Tick() {
    if (!_isInitialized) return;
    View::GameCameraView* view = _gameCamera.Get();
    const engine::Camera* camera = view ? view->Camera() : nullptr;
    if (!camera) return;
    _frustumPlanes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    _hasFrustum = true;
}

// Groups keep the order in which their resource first appears. Glaring layers stone, gold, stone
// give stone with Count 2 and gold with Count 1; Count is in layers, not parts.
std::vector<Data::GlareLayerGroup> GlareMaterialService::GroupGlareLayers(
    const std::vector<Planet::View::LayerData>& layers) {
    std::vector<Data::GlareLayerGroup> groups;
    for (const Planet::View::LayerData& layer : layers) {
        const auto& config = layer.config;
        if (!config || !config->effectConfig || !config->effectConfig->enableGlare) continue;
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const Data::GlareLayerGroup& g) { return g.ResourceId == config->resourceId; });
        if (found == groups.end()) {
            found = groups.insert(groups.end(), Data::GlareLayerGroup{});
            found->ResourceId = config->resourceId;
            found->Config = config;
        }
        ++found->Count;
        found->Parts.insert(found->Parts.end(), layer.Parts.begin(), layer.Parts.end());
        found->LayerMaterials.push_back(layer.layerMaterial);
    }
    return groups;
}

// Rounds up, so a small share still picks one part: 0.1 of 25 is 2.5 and gives 3. A zero, negative
// or NaN share gives 0, and a share above 1 is capped at what is available.
std::size_t GlareMaterialService::SelectionCount(float percentageItems, std::size_t available) {
    const float n = std::ceil(percentageItems * static_cast<float>(available));
    if (!(n > 0.f)) return 0;
    return std::min(available, static_cast<std::size_t>(n));
}

void GlareMaterialService::SetupGlareSystem() {
    _glareLayerGroups = GroupGlareLayers(_planetLayers);
    if (_glareLayerGroups.empty()) {
        core::Log(core::LogLevel::Info, "engine", "No glare layers found");
        return;
    }
    // The first layer's settings go to the materials of all layers in the group. The amount starts
    // at zero, so no glint shows before a part is animated.
    for (const Data::GlareLayerGroup& group : _glareLayerGroups) {
        const auto& effect = *group.Config->effectConfig;
        for (const auto& material : group.LayerMaterials) {
            if (!material) continue;
            material->SetFloat(BlockPartDamageView::GlintAmount, 0.f);
            material->SetFloat(BlockPartDamageView::GlintWidth, effect.glintWidth);
            material->SetFloat(BlockPartDamageView::GlintHeight, effect.glintHeight);
            material->SetColor(BlockPartDamageView::GlintColor, effect.glintColor);
            material->SetFloat(BlockPartDamageView::GlintIntensity, effect.glintIntensity);
            material->SetFloat(BlockPartDamageView::GlintLowLevel, effect.glintLowLevel);
            material->SetFloat(BlockPartDamageView::GlintHighLevel, effect.glintHighLevel);
        }
    }
    if (_cts.IsDisposed()) return;
    GlareAnimationLoop(_cts.Token()).Forget();
}

tasks::Task<void> GlareMaterialService::GlareAnimationLoop(tasks::CancellationToken token) {
    std::vector<tasks::Task<void>> loops;
    loops.reserve(_glareLayerGroups.size());
    // Loops get an index and not a reference, and look their group up again on each pass.
    for (std::size_t i = 0; i < _glareLayerGroups.size(); ++i) loops.push_back(AnimateGlareForGroup(i, token));
    co_await tasks::WhenAll(std::move(loops));
}

// Narrows in two steps: the grid gives the parts of visible cells, then each part's current box is
// tested. The scratch list is shared by the groups, which works because nothing here suspends.
void GlareMaterialService::CollectAvailable(const Data::GlareLayerGroup& group, std::vector<BlockPart*>& out) const {
    out.clear();
    if (!_hasFrustum) return;
    // Rebuilt only when the number of parts changes; a part that merely moves stays in its old
    // cell.
    if (!group.Grid.IsBuiltFor(group.Parts)) group.Grid.Build(group.Parts);
    group.Grid.Candidates(_frustumPlanes, _candidates);
    for (const std::size_t index : _candidates) {
        BlockPart* part = group.Parts[index].Get();
        if (!part || part->IsAnimating) continue;
        if (engine::GeometryUtility::TestPlanesAABB(_frustumPlanes, Data::GlarePartGrid::BoxOf(*part)))
            out.push_back(part);
    }
}

// The raw pointers in both lists serve one pass only. They are collected anew after each wait,
// during which parts may be destroyed.
tasks::Task<void> GlareMaterialService::AnimateGlareForGroup(std::size_t groupIndex, tasks::CancellationToken token) {
    std::vector<BlockPart*> available;
    std::vector<std::pair<float, BlockPart*>> keyed;
    try {
        while (!token.IsCancellationRequested() && groupIndex < _glareLayerGroups.size()) {
            const Data::GlareLayerGroup& group = _glareLayerGroups[groupIndex];
            CollectAvailable(group, available);
            if (!available.empty()) {
                const std::size_t n = SelectionCount(group.Config->effectConfig->percentageItems, available.size());
                keyed.clear();
                for (BlockPart* part : available) keyed.emplace_back(::Ecs::Utils::Randomizer::GetChance(), part);
                // Sorting by random keys and taking the first n draws n entries without repeats.
                // Only the keys are compared, so pointer values play no part in the order.
                std::stable_sort(keyed.begin(), keyed.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                for (std::size_t i = 0; i < n; ++i) {
                    BlockPart* part = keyed[i].second;
                    // A part listed twice in the group can be drawn twice; the second draw stops
                    // here.
                    if (part->IsAnimating) continue;
                    // Marked before the task starts, so a later pass cannot pick the part while it
                    // waits for its first delay.
                    part->IsAnimating = true;
                    AnimatePartAndRelease(part, group.Config, token).Forget();
                }
            }
            co_await tasks::DelayMs(PassIntervalMs, tasks::TimeKind::Scaled, token);
        }
    } catch (const tasks::OperationCanceled&) {
        co_return;
    }
}

// Holds the part by handle because it can be destroyed during any wait, and shares ownership of
// the configuration because the effect reference and the chosen curve point into it.
tasks::Task<void> GlareMaterialService::AnimatePartAndRelease(
    engine::Handle<BlockPart> part, std::shared_ptr<const Blocks::Configs::BlockConfig> config,
    tasks::CancellationToken token) {
    const Blocks::Configs::BlockEffectConfig& effect = *config->effectConfig;
    try {
        // Only a part's first glint gets this extra delay, which spreads out the parts picked in
        // the same pass.
        if (part && !part->WasAnimated) {
            co_await tasks::Delay(Range(effect.minFirstStartDelay, effect.maxFirstStartDelay), tasks::TimeKind::Scaled,
                                  token);
            if (!part) co_return;
            part->WasAnimated = true;
        }
        auto glint = AnimatePart(part, effect, token);
        (void)co_await glint;
        if (token.IsCancellationRequested()) co_return;
        // The pause comes before the release, so the part cannot be picked again until both glint
        // and pause are over.
        co_await tasks::Delay(Range(effect.minGlintDelayTime, effect.maxGlintDelayTime), tasks::TimeKind::Scaled,
                              token);
    } catch (const tasks::OperationCanceled&) {
        co_return;  // the part stays taken; the run is over
    }
    if (BlockPart* p = part.Get()) p->IsAnimating = false;
}

// Not a coroutine itself: duration and curve are drawn at the call, and the task comes straight
// from Play. Without curves the pointer passed on is null.
tasks::Task<float> GlareMaterialService::AnimatePart(engine::Handle<BlockPart> part,
                                                     const Blocks::Configs::BlockEffectConfig& effect,
                                                     tasks::CancellationToken token) {
    const float duration = Range(effect.minGlintTime, effect.maxGlintTime);
    const tween::AnimationCurve* curve = nullptr;
    if (!effect.amountCurves.empty()) {
        const auto count = effect.amountCurves.size();
        // With 4 curves a chance of 0.6 gives 2.4, so index 2; a chance of 1 would give 4, which
        // the min below brings back to 3.
        const auto at = static_cast<std::size_t>(::Ecs::Utils::Randomizer::GetChance() * static_cast<float>(count));
        curve = &effect.amountCurves[std::min(at, count - 1)];
    }
    return _glints.Play(part, duration, curve, token);
}

}  // namespace Game::Camera::Services
