/*
 * Assembles the asteroid's map prefab in code. Build adds the view to the root, then creates the
 * spawn points, the asteroid and the burst as children and stores handles to them in the view,
 * which later moves, shows and plays them. Register ties Build to the prefab path and has to run
 * before that path is used.
 */
#include "Meta/Asteroids/View/AsteroidGlobalMapTemplate.h"

#include "Ecs/Utils/LayerConstants.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapView.h"
#include "Meta/Asteroids/View/AsteroidView.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

#include <string>

namespace Meta::Asteroids::View {

namespace {

// The parent is set without keeping the world position, so the position given afterwards is purely
// local to the parent.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 at = {}) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

// Between the inner planets, inside the first camera view of the map.
constexpr engine::Vector3 SpawnPoints[] = {
    {-7.f, 6.f, 0.f}, {6.5f, 8.f, 0.f}, {8.f, -4.5f, 0.f}, {-5.5f, -7.5f, 0.f}, {0.5f, 11.f, 0.f}};

}  // namespace

void AsteroidGlobalMapTemplate::Register() {
    engine::Resources::RegisterPrefab(Path, &AsteroidGlobalMapTemplate::Build);
}

void AsteroidGlobalMapTemplate::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<AsteroidGlobalMapView>();
    auto* points = Child(root, "SpawnPoints");
    int index = 0;
    // The order of the array becomes the index that ShowAsteroidAt takes, with the objects named
    // SpawnPoint0 to SpawnPoint4.
    for (const auto& at : SpawnPoints)
        view->spawnPoints.emplace_back(Child(*points, "SpawnPoint" + std::to_string(index++), at)->GetTransform());

    auto* asteroid = Child(root, "Asteroid");
    asteroid->SetLayer(::Ecs::Utils::LayerConstants::GLOBAL_MAP_ELEMENT_INDEX);
    asteroid->AddComponent<AsteroidView>();
    asteroid->AddComponent<engine::BoxCollider>()->SetSize({2.f, 2.f, 0.2f});  // the sprite is 2 units across
    auto* sprite = asteroid->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::SpriteLibrary::Get("global_map/asteroid"));
    sprite->SetSortingOrder(2);
    // Starts hidden, and the view activates it when the first asteroid is placed.
    asteroid->SetActive(false);
    view->asteroid = asteroid;

    // The burst hangs under the root, not under the asteroid, because the view deactivates the
    // asteroid right after starting the effect and would take a child burst down with it.
    auto* burst = Child(root, "BreakUpVfx");
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    auto& main = particles->Main();
    main.loop = false;
    // Together with loop off, this keeps the effect silent until the view calls Play for a
    // break-up.
    main.playOnAwake = false;
    main.duration = 1.f;
    main.startLifetime = 0.9f;
    main.startLifetimeMin = 0.5f;
    main.startSpeed = 6.f;
    main.startSpeedMin = 2.f;
    main.startSize = 0.6f;
    main.startSizeMin = 0.25f;
    main.startColor = engine::Color::FromBytes(150, 124, 102);
    main.drag = 1.5f;
    // No steady emission: all 24 particles come from the single burst at time 0.
    particles->Emission().rateOverTime = 0.f;
    particles->Emission().bursts = {{0.f, 24}};
    particles->Shape().angle = 180.f;
    particles->Shape().radius = 0.5f;
    particles->SetSprite(engine::SpriteLibrary::Get("fx/shard"));
    // Sorted above the asteroid sprite, which uses 2, so the shards draw over it.
    particles->SetSortingOrder(4);
    view->vfx = particles;
}

}  // namespace Meta::Asteroids::View
