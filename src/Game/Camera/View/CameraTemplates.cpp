#include "Game/Camera/View/CameraTemplates.h"

#include "Game/Camera/View/GameCameraView.h"
#include "Game/Camera/View/GlowEffect.h"
#include "Ecs/Utils/LayerConstants.h"
#include "UI/Components/UiCameraView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"

namespace Game::Camera::View {

namespace {

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    return go;
}

}  // namespace

void CameraTemplates::Register() {
    engine::Resources::RegisterPrefab(GameCameraPath, &CameraTemplates::BuildGameCamera);
    engine::Resources::RegisterPrefab(UiCameraPath, &CameraTemplates::BuildUiCamera);
}

void CameraTemplates::BuildGameCamera(engine::GameObject& root) {
    auto* view = root.AddComponent<GameCameraView>();
    // A fifth of the planet-to-ship vector as look-ahead: the full vector would put the
    // ship as far from the screen centre as it is from the planet's, off a portrait
    // screen of orthographic size 7 once it is outside a planet.
    view->coefficient = LookAheadCoefficient;
    // The follow point starts where the look-ahead's depth puts it, so the first frames
    // do not fly the camera in from the scene's plane.
    auto* move = Child(root, "MoveTarget");
    move->GetTransform()->SetLocalPosition(view->fixedOffset);
    auto* shake = Child(*move, "ShakeTarget");
    view->moveTarget = move->GetTransform();
    view->shakeTarget = shake->GetTransform();
    view->cameraTarget = shake->GetTransform();

    // The engine camera is not under the rig: it takes the target's world position.
    auto* cameraObject = Child(root, "Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetLocalPosition(view->fixedOffset);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackgroundColor(engine::Color::FromBytes(8, 10, 24));
    view->camera = camera;
    auto* glow = cameraObject->AddComponent<GlowEffect>();
    glow->glowMaterial = engine::Material::Create(GlowShader);
    view->glowEffect = glow;
    view->glowCamerasRoot = Child(*cameraObject, "GlowCameras")->GetTransform();
}

void CameraTemplates::BuildUiCamera(engine::GameObject& root) {
    auto* camera = root.AddComponent<engine::Camera>();
    camera->SetDepth(10.f);  // over the game camera
    // The canvases are drawn on their own; the world is the game camera's alone, or the
    // UI camera would draw a second, tiny planet at the screen centre.
    camera->SetCullingMask(1 << ::Ecs::Utils::LayerConstants::UI_LAYER_INDEX);
    root.AddComponent<UI::Components::UiCameraView>()->Reset();
}

}  // namespace Game::Camera::View
