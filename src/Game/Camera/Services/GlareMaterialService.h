#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Game/Camera/Data/GlareLayerGroup.h"
#include "Game/Camera/Services/GlintAnimator.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Plane.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Game::Blocks::Configs {
struct BlockEffectConfig;
}

namespace Game::Camera::Providers {
class CamerasProvider;
}

namespace Game::Camera::View {
class GameCameraView;
}

namespace Game::Camera::Services {

/// Glints on blocks of glaring layers: twice a second, per glaring resource, a random
/// share of the parts the game camera sees each play one glint and then rest.
class GlareMaterialService final : public ::Ecs::IEcsInjectable, public di::ITickable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable, di::ITickable, di::IDisposable>;
    using Inject = di::Args<std::shared_ptr<Providers::CamerasProvider>>;

    static constexpr int PassIntervalMs = 500;

    /// Starts looking for the game camera on every update step.
    explicit GlareMaterialService(std::shared_ptr<Providers::CamerasProvider> camerasProvider);
    ~GlareMaterialService() override;

    void SetLayers(std::vector<Planet::View::LayerData> layers) { _planetLayers = std::move(layers); }
    /// Groups the glaring layers, primes their materials and starts the glare loop.
    void SetupGlareSystem();
    void Tick() override;
    void Dispose() override;

    /// The glaring layers by resource, in order of first appearance.
    static std::vector<Data::GlareLayerGroup> GroupGlareLayers(const std::vector<Planet::View::LayerData>& layers);
    /// Parts that start a glint in one pass: the share rounded up.
    static std::size_t SelectionCount(float percentageItems, std::size_t available);

    bool IsInitialized() const { return _isInitialized; }
    bool HasFrustum() const { return _hasFrustum; }
    const std::vector<Data::GlareLayerGroup>& GlareLayerGroups() const { return _glareLayerGroups; }

    /// The group's parts that exist, are free and that the camera sees, into `out`.
    void CollectAvailable(const Data::GlareLayerGroup& group, std::vector<Blocks::View::BlockPart*>& out) const;

private:
    tasks::Task<void> SetCameraRef(tasks::CancellationToken token);
    tasks::Task<void> GlareAnimationLoop(tasks::CancellationToken token);
    tasks::Task<void> AnimateGlareForGroup(std::size_t groupIndex, tasks::CancellationToken token);
    tasks::Task<void> AnimatePartAndRelease(engine::Handle<Blocks::View::BlockPart> part,
                                            std::shared_ptr<const Blocks::Configs::BlockConfig> config,
                                            tasks::CancellationToken token);
    /// One glint; its duration, or 0 when cancelled.
    tasks::Task<float> AnimatePart(engine::Handle<Blocks::View::BlockPart> part,
                                   const Blocks::Configs::BlockEffectConfig& effect, tasks::CancellationToken token);

    std::shared_ptr<Providers::CamerasProvider> _camerasProvider;
    std::vector<Planet::View::LayerData> _planetLayers;
    std::vector<Data::GlareLayerGroup> _glareLayerGroups;
    GlintAnimator _glints;
    mutable std::vector<std::size_t> _candidates;
    tasks::CancellationSource _cts;
    std::array<engine::Plane, 6> _frustumPlanes{};
    engine::Handle<View::GameCameraView> _gameCamera;
    bool _isInitialized = false;
    bool _hasFrustum = false;
};

}  // namespace Game::Camera::Services
