/*
 * Wraps common operations on MainAspect for the player, the camera, input, physics and cooldowns.
 * The getters take the first matching entity and throw when it is absent or its view is gone,
 * while the physics calls go over every player with a live view and do nothing when there is none.
 * The input and cooldown switches touch no view: they only add or remove components.
 */
#include "Ecs/Utils/EcsUtils.h"

#include <stdexcept>

#include "Game/Camera/Ecs/Components/GameCameraComponent.h"
#include "Game/Cooldowns/Ecs/Components/PauseCooldown.h"
#include "Game/Input/Ecs/Components/DisableInputRequest.h"
#include "Game/Input/Ecs/Components/EnableInputRequest.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "platform/ecs/World.h"

namespace Ecs::Utils {

namespace {

Game::Player::View::PlayerView& FirstPlayer(MainAspect& aspect) {
    // A ship whose view is already gone counts as no ship.
    if (const auto entity = aspect.PlayerIt.First())
        if (auto* view = aspect.Player.Get(*entity).View.Get()) return *view;
    throw std::runtime_error("Not found player");
}

template <class Action>
void ForEachPlayer(MainAspect& aspect, Action action) {
    for (const ecs::Entity entity : aspect.PlayerIt)
        if (auto* view = aspect.Player.Get(entity).View.Get()) action(*view);
}

}  // namespace

engine::Transform* EcsUtils::GetPlayerTransform(MainAspect& aspect) {
    // The view's own object stays where the ship was made; its moving root flies.
    const auto& view = FirstPlayer(aspect);
    // Without a main root, the view's own transform is returned instead.
    return view.MainRoot() ? view.MainRoot() : view.GetTransform();
}

engine::Rigidbody2D EcsUtils::GetPlayerRigidBody(MainAspect& aspect) { return FirstPlayer(aspect).RigidBody(); }

engine::Handle<Game::Camera::View::GameCameraView> EcsUtils::GetGameCameraView(MainAspect& aspect) {
    if (const auto entity = aspect.GameCameraIt.First()) {
        auto view = aspect.GameCamera.Get(*entity).View;
        // A handle whose view is gone counts as no camera, so callers get a view that is live on
        // return.
        if (view.Get()) return view;
    }
    throw std::runtime_error("Not found game camera");
}

// Only a request is added here, and the Has check keeps a second call from adding it again to an
// entity that still holds one.
void EcsUtils::DisableCoreInput(MainAspect& aspect) {
    for (const ecs::Entity entity : aspect.MovementEnabledIt)
        if (!aspect.DisableInputRequest.Has(entity)) aspect.DisableInputRequest.Add(entity);
}

void EcsUtils::EnableCoreInput(MainAspect& aspect) {
    for (const ecs::Entity entity : aspect.MovementIt)
        if (!aspect.EnableInputRequest.Has(entity)) aspect.EnableInputRequest.Add(entity);
}

void EcsUtils::CoreInputOn(MainAspect& aspect, bool state) {
    if (state)
        EnableCoreInput(aspect);
    else
        DisableCoreInput(aspect);
}

void EcsUtils::FreezePlayerPhysics(MainAspect& aspect) {
    ForEachPlayer(aspect, [](Game::Player::View::PlayerView& view) {
        view.ClearForces();
        view.SetPlayerRigidbodyType(engine::BodyType2D::Static);
    });
}

// Forces are recorded before they are cleared, as there would be nothing left to record
// afterwards. DefrostPlayerPhysicsAndRestoreForce is the counterpart.
void EcsUtils::FreezePlayerPhysicsAndRecordForce(MainAspect& aspect) {
    ForEachPlayer(aspect, [](Game::Player::View::PlayerView& view) {
        view.RecordForces();
        view.ClearForces();
        view.SetPlayerRigidbodyType(engine::BodyType2D::Static);
    });
}

void EcsUtils::DefrostPlayerPhysicsAndRestoreForce(MainAspect& aspect) {
    ForEachPlayer(aspect, [](Game::Player::View::PlayerView& view) {
        // The body turns dynamic first, because a static body does not respond to forces.
        view.SetPlayerRigidbodyType(engine::BodyType2D::Dynamic);
        view.RestoreForces();
    });
}

void EcsUtils::ClearPhysicsForcesForPlayer(MainAspect& aspect) {
    ForEachPlayer(aspect, [](Game::Player::View::PlayerView& view) { view.ClearForces(); });
}

// Each call makes another marker, but ResumeCooldowns removes them all, so two pauses end with one
// resume.
void EcsUtils::PauseCooldowns(MainAspect& aspect) { aspect.PauseCooldown.NewEntity(); }

void EcsUtils::ResumeCooldowns(MainAspect& aspect) {
    // A marker entity holds nothing else, so the world deletes it with its marker.
    for (const ecs::Entity entity : aspect.PauseCooldownIt) aspect.PauseCooldown.Remove(entity);
}

void EcsUtils::CooldownsOn(MainAspect& aspect, bool state) {
    if (state)
        ResumeCooldowns(aspect);
    else
        PauseCooldowns(aspect);
}

void EcsUtils::DelEntity(MainAspect& aspect, ecs::Entity entity) {
    // An aspect without a world makes this a no-op.
    if (ecs::World* world = aspect.GetWorld()) world->DelEntity(entity);
}

}  // namespace Ecs::Utils
