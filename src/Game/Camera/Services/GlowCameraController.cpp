/*
 * Builds one mask camera and one texture for each group of glowing layers that share a resource.
 * GroupGlowLayers decides the groups and gives each a render layer of its own; BuildGlowSystem
 * then creates the cameras as copies of the game camera, moves the groups' block views onto those
 * layers and passes the textures and effect settings to the glow post-process. A group's position
 * in the list ties everything together: it picks the render layer, the camera and texture slot and
 * the parameter slot. The layers have to be set before the build, since the groups refer to them
 * by index.
 */
#include "Game/Camera/Services/GlowCameraController.h"

#include "Extensions/EngineExtensions.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/View/GameCameraView.h"
#include "Game/Camera/View/GlowEffect.h"
#include "UI/Components/RenderTexturePreview.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"

#include <stdexcept>

namespace Game::Camera::Services {

GlowCameraController::GlowCameraController(std::shared_ptr<Providers::CamerasProvider> camerasProvider)
    : _camerasProvider(std::move(camerasProvider)) {}

// Layers without a config, an effect config or the glow flag are skipped. For resources A, B, A
// the result is two groups with indices {0, 2} and {1}, and each group keeps the config of its
// first layer.
std::vector<Data::GlowLayerGroup> GlowCameraController::GroupGlowLayers(
    const std::vector<Planet::View::LayerData>& layers) {
    std::vector<Data::GlowLayerGroup> groups;
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto& config = layers[i].config;
        if (!config || !config->effectConfig || !config->effectConfig->glowLayer) continue;
        Data::GlowLayerGroup* group = nullptr;
        for (auto& g : groups)
            if (g.ResourceId == config->resourceId) group = &g;
        // The limit stops new groups only: a later layer of a resource that already has a group
        // still joins it.
        if (!group) {
            // Past the fourth resource the rest stay on their own render layer.
            if (static_cast<int>(groups.size()) == MaxGlowLayersCount) continue;
            // The size is read before the group is added, so it is the new group's own index: the
            // first group gets layer 13 and mask 8192, which is 1 << 13.
            const size_t n = groups.size();
            group = &groups.emplace_back();
            group->ResourceId = config->resourceId;
            group->Config = config;
            group->AssignedLayer = GlowLayers[n];
            group->AssignedLayerMask = GlowLayerMasks[n];
        }
        ++group->Count;
        group->Indices.push_back(static_cast<int>(i));
    }
    return groups;
}

void GlowCameraController::BuildGlowSystem() {
    View::GameCameraView* gameCamera = nullptr;
    // The order of the tests matters: the view is used only after the provider has reported
    // success. Throwing here leaves the groups, cameras and textures as they were.
    if (!_camerasProvider || !_camerasProvider->TryGetCamera(CamerasType::GameCamera, gameCamera) ||
        !gameCamera->Camera())
        throw std::runtime_error("Not found game camera");
    View::GlowEffect* glowEffect = gameCamera->GetGlowEffect();
    _uniqueGlowLayers = GroupGlowLayers(_planetLayers);
    if (_uniqueGlowLayers.empty()) {
        if (glowEffect) glowEffect->SetEnabled(false);
        return;
    }
    const std::shared_ptr<engine::Shader> maskShader = engine::Shader::Find(GlowMaskShader);
    const engine::Camera& source = *gameCamera->Camera();
    for (size_t i = 0; i < _uniqueGlowLayers.size(); ++i) {
        const Data::GlowLayerGroup& group = _uniqueGlowLayers[i];
        auto texture =
            engine::RenderTexture::Create(GlowTextureSize, GlowTextureSize, "GlowTexture" + std::to_string(i + 1));
        _glowTextures[i] = texture;

        engine::GameObject* go = engine::GameObject::Create("GlowCamera" + std::to_string(i + 1));
        auto* camera = go->AddComponent<engine::Camera>();
        _glowCameras[i] = camera;
        go->AddComponent<UI::Components::RenderTexturePreview>();
        Extensions::EngineExtensions::SetParentWithResetPosition(go->GetTransform(), gameCamera->GlowCamerasRoot());

        camera->SetClearFlags(source.ClearFlags());
        camera->SetBackgroundColor(source.BackgroundColor());
        camera->SetOrthographic(source.Orthographic());
        camera->SetOrthographicSize(source.OrthographicSize());
        camera->SetFieldOfView(source.FieldOfView());
        camera->SetNearClipPlane(source.NearClipPlane());
        camera->SetFarClipPlane(source.FarClipPlane());
        camera->SetAspect(source.Aspect());
        camera->SetAllowHDR(source.AllowHDR());
        camera->SetAllowMSAA(source.AllowMSAA());
        camera->SetAllowDynamicResolution(source.AllowDynamicResolution());
        // A lower depth renders earlier, so the mask is drawn before the game camera's
        // post-process reads it.
        camera->SetDepth(source.Depth() - 1.f);

        // These two override the values copied from the game camera above, so they have to come
        // after them. Clearing to transparent black leaves the mask empty wherever the group draws
        // nothing.
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color{0.f, 0.f, 0.f, 0.f});
        // The mask holds a single layer bit, which keeps the other groups and the rest of the
        // scene out of this texture.
        camera->SetCullingMask(group.AssignedLayerMask);
        camera->SetTargetTexture(texture);
        camera->SetReplacementShader(maskShader, ReplacementTag);

        // Part handles can be empty, and a part may have no damage view; both are passed over.
        for (const int index : group.Indices)
            for (const auto& part : _planetLayers[static_cast<size_t>(index)].Parts)
                if (Blocks::View::BlockPart* block = part.Get())
                    if (Blocks::View::BlockPartDamageView* view = block->DamageView())
                        // The sprite sits on a child of the view object: the whole view moves.
                        Extensions::EngineExtensions::SetLayerRecursively(view->ViewGo(), group.AssignedLayer);

        // Both pointers are set here, because GroupGlowLayers admits only layers that have a
        // config with an effect config.
        const auto& effect = *group.Config->effectConfig;
        if (glowEffect)
            glowEffect->SetGlowParams(static_cast<int>(i), texture, effect.glowColor, effect.glowBlur,
                                      effect.glowIntensity, effect.glowAppearTime, effect.glowHoldTime,
                                      effect.glowFadeTime, effect.glowOffTime, effect.animateGlow);
    }
    // Switched on after the loop, when each group's parameters are in place.
    if (glowEffect) glowEffect->SetEnabled(true);
    core::Log(core::LogLevel::Info, "engine", "Build Glow System");
}

}  // namespace Game::Camera::Services
