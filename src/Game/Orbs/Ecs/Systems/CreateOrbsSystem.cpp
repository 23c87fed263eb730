/*
 * Refills the ring of orbs around the ship when a spawn request is ready. Run reads the angles of
 * the living orbs and the totals SetupOrbsSystem stored, then rents, places and shows the missing
 * ones. GetUniformAngle picks each place from the angles gathered so far, including those given
 * out in the same pass.
 */
#include "Game/Orbs/Ecs/Systems/CreateOrbsSystem.h"

#include <algorithm>
#include <cmath>

#include "Ecs/MainAspect.h"
#include "Game/Orbs/Ecs/Components/OrbCount.h"
#include "Game/Orbs/Ecs/Components/OrbDamageMultipleBlocksCount.h"
#include "Game/Orbs/Ecs/Components/OrbParametersContainer.h"
#include "Game/Orbs/Ecs/Components/OrbRadius.h"
#include "Game/Orbs/Ecs/Components/OrbSpawnPeriod.h"
#include "Game/Orbs/Ecs/Components/OrbSpeed.h"
#include "Game/Orbs/Ecs/Components/OrbViewReference.h"
#include "Game/Orbs/Ecs/Components/SpawnOrbRequest.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Orbs/Factories/OrbViewFactory.h"
#include "Game/Orbs/View/OrbView.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/Weapons/Ecs/WeaponSpawning.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/World.h"

namespace Game::Orbs::Ecs::Systems {

// Takes a copy because it sorts. Starting from an empty circle, repeated calls give 180, 0, 90 and
// then 270.
float CreateOrbsSystem::GetUniformAngle(std::vector<float> angles) {
    if (angles.empty()) return 180.f;
    std::sort(angles.begin(), angles.end());
    const std::size_t n = angles.size();
    float widest = 0.f;
    float result = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo wraps the last angle round to the first: for 0 and 90 the gaps are 90 and
        // 270, so the result is 90 + 135 = 225.
        const float gap = std::fmod(angles[(i + 1) % n] - angles[i] + 360.f, 360.f);
        if (gap > widest) {
            widest = gap;
            result = std::fmod(angles[i] + gap / 2.f, 360.f);
        }
    }
    return result;
}

void CreateOrbsSystem::Run() {
    using Weapons::Ecs::WeaponSpawning;
    if (!WeaponSpawning::AnyReady(_aspect, _aspect.SpawnOrbRequestIt)) return;

    std::vector<float> angles;
    for (const ecs::Entity entity : _aspect.OrbsIt)
        if (auto* orb = _aspect.OrbViewReference.Get(entity).OrbView.Get()) angles.push_back(orb->Angle());
    // Fixed before spawning because angles grows in the loop. With count 4 and one live orb, three
    // are made; testing the growing size instead would stop after two.
    const int live = static_cast<int>(angles.size());

    // These zeros stand when there is no parameters container, so no orb is made.
    int count = 0, budget = 0;
    float radius = 0.f, period = 0.f;
    for (const ecs::Entity container : _aspect.OrbParametersContainerIt) {
        count = _aspect.OrbCount.Get(container).Value;
        radius = _aspect.OrbRadius.Get(container).Value;
        period = _aspect.OrbSpawnPeriod.Get(container).Value;
        budget = _aspect.OrbDamageMultipleBlocksCount.Get(container).Value;
    }
    Player::View::PlayerView* ship = WeaponSpawning::Ship(_aspect);
    engine::Transform* centre = ship ? ship->CameraTarget() : nullptr;
    // Without a ship there is nothing to circle; the request waits.
    if (!centre) return;

    WeaponSpawning::ForEachReady(_aspect, _aspect.SpawnOrbRequestIt, period, [&] {
        for (int i = 0; i < count - live; ++i) {
            View::OrbView* orb =
                WeaponSpawning::Rent(_aspect, _world, *_orbFactory, _aspect.OrbViewReference,
                                     [](auto& reference, View::OrbView* view) { reference.OrbView = view; });
            const float angle = GetUniformAngle(angles);
            // Recorded at once so that the next orb of this pass sees the place as taken.
            angles.push_back(angle);

            View::SetupOrbData data;
            data.vfxService = _vfxFactory;
            data.orbFactory = _orbFactory;
            data.target = centre;
            data.radius = radius;
            data.angle = angle;
            data.damageBlockCount = budget;
            // Setup has to come first: it hides the orb and turns its damage off, and
            // ShowAndEnable then undoes both over time.
            orb->Setup(data);
            orb->ShowAndEnable();
            GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Spawn Player Orb!");
        }
    });
}

}  // namespace Game::Orbs::Ecs::Systems
