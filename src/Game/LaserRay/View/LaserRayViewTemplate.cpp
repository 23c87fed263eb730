/*
 * Builds the laser ray's prefab in code and registers it under Path. Build creates the object tree
 * and fills the handles that LaserRayView later plays, scales and moves. What hangs from
 * MovingRoot travels with the beam, while the glow and the charge ball hang from the root and stay
 * at the firing point.
 */
#include "Game/LaserRay/View/LaserRayViewTemplate.h"

#include <string>

#include "Game/LaserRay/View/LaserRayDamageView.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/LaserRay/View/ParticlePlayingSprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::LaserRay::View {

namespace {

// Above the blocks and the ship.
constexpr int kSortingOrder = 6;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    auto* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// About rate * lifetime particles are alive at once: 240 * 0.25 = 60 for the beam, 40 * 0.3 = 12
// for the glow and 20 * 0.2 = 4 for the charge.
engine::ParticleSystem* Particles(engine::GameObject& go, float lifetime, float speed, float size, float rate,
                                  engine::Color color) {
    auto* particles = go.AddComponent<engine::ParticleSystem>();
    auto& main = particles->Main();
    main.duration = 1.f;
    main.loop = true;
    // The shot's steps start each effect themselves, so a copy must not begin playing when it is
    // activated.
    main.playOnAwake = false;
    main.startLifetime = lifetime;
    main.startSpeed = speed;
    main.startSize = size;
    main.startColor = color;
    particles->Emission().rateOverTime = rate;
    particles->Shape().angle = 180.f;
    particles->SetSprite(engine::SpriteLibrary::Get("spark"));
    particles->SetSortingOrder(kSortingOrder);
    return particles;
}

// The sprite sits on its own child one sorting step above the sparks, 7 over 6. The toggle
// switches the renderer, not the object, so it keeps updating while the sprite is hidden.
void SpriteWhilePlaying(engine::GameObject& go, engine::ParticleSystem& particles, const std::string& sprite) {
    auto& look = *Child(go, "Look");
    auto* renderer = look.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::SpriteLibrary::Get(sprite));
    renderer->SetSortingOrder(kSortingOrder + 1);
    auto* toggle = look.AddComponent<ParticlePlayingSprite>();
    toggle->particles = &particles;
    toggle->sprite = renderer;
}

}  // namespace

void LaserRayViewTemplate::Register() { engine::Resources::RegisterPrefab(Path, &LaserRayViewTemplate::Build); }

void LaserRayViewTemplate::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<LaserRayView>();
    auto& moving = *Child(root, "MovingRoot");
    view->movingRoot = moving.GetTransform();
    view->view = moving.AddComponent<LaserRayDamageView>();

    // The beam leaves a line of short-lived sparks where its head has been.
    auto& ray = *Child(moving, "LaserRay");
    // Speed 0 leaves each spark where it was emitted.
    view->vfxLaserRay = Particles(ray, 0.25f, 0.f, 0.45f, 240.f, {1.f, 0.35f, 0.45f, 1.f});
    SpriteWhilePlaying(ray, *view->vfxLaserRay, "laser/beam");

    auto& glow = *Child(root, "VfxIn");
    view->vfxIn = Particles(glow, 0.3f, 1.2f, 0.3f, 40.f, {1.f, 0.55f, 0.6f, 1.f});

    auto& charge = *Child(root, "VfxChargeScale");
    view->vfxChargeScale = Particles(charge, 0.2f, 0.f, 0.5f, 20.f, {1.f, 0.8f, 0.85f, 1.f});
    SpriteWhilePlaying(charge, *view->vfxChargeScale, "laser/charge");
}

}  // namespace Game::LaserRay::View
