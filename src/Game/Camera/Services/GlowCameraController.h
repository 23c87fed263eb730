#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Game/Camera/Data/GlowLayerGroup.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace Game::Camera::Providers {
class CamerasProvider;
}

namespace Game::Camera::Services {

/// Makes the blocks of glowing layers glow: one group per glowing resource (at most
/// four), each with a mask camera that draws only that group's render layer into a
/// texture, which the game camera's glow post-process tints, blurs and adds.
class GlowCameraController final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Providers::CamerasProvider>>;

    static constexpr std::array<int, 4> GlowLayers{13, 14, 15, 16};
    static constexpr std::array<std::int32_t, 4> GlowLayerMasks{8192, 16384, 32768, 65536};
    static constexpr int MaxGlowLayersCount = 4;
    static constexpr int GlowTextureSize = 1024;
    static constexpr const char* GlowMaskShader = "Hidden/GlowMask";
    static constexpr const char* ReplacementTag = "RenderType";

    explicit GlowCameraController(std::shared_ptr<Providers::CamerasProvider> camerasProvider);

    void SetLayers(std::vector<Planet::View::LayerData> layers) { _planetLayers = std::move(layers); }
    /// Builds the glow over the layers given; throws when there is no game camera.
    void BuildGlowSystem();

    /// The glowing layers by resource, in order of first appearance, the first four.
    static std::vector<Data::GlowLayerGroup> GroupGlowLayers(const std::vector<Planet::View::LayerData>& layers);

    const std::vector<Data::GlowLayerGroup>& UniqueGlowLayers() const { return _uniqueGlowLayers; }
    engine::Camera* GlowCamera(int index) const { return _glowCameras.at(static_cast<size_t>(index)).Get(); }
    const std::shared_ptr<engine::RenderTexture>& GlowTexture(int index) const {
        return _glowTextures.at(static_cast<size_t>(index));
    }

private:
    std::shared_ptr<Providers::CamerasProvider> _camerasProvider;
    std::vector<Planet::View::LayerData> _planetLayers;
    std::vector<Data::GlowLayerGroup> _uniqueGlowLayers;
    std::array<engine::Handle<engine::Camera>, MaxGlowLayersCount> _glowCameras;
    std::array<std::shared_ptr<engine::RenderTexture>, MaxGlowLayersCount> _glowTextures;
};

}  // namespace Game::Camera::Services
