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
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/FX/VfxFactory.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/Orbs/Factories/OrbViewFactory.h"
#include "Game/Orbs/View/OrbView.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/World.h"

namespace Game::Orbs::Ecs::Systems {

float CreateOrbsSystem::GetUniformAngle(std::vector<float> angles) {
    if (angles.empty()) return 180.f;
    std::sort(angles.begin(), angles.end());
    const std::size_t n = angles.size();
    float widest = 0.f;
    float result = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        const float gap = std::fmod(angles[(i + 1) % n] - angles[i] + 360.f, 360.f);
        if (gap > widest) {
            widest = gap;
            result = std::fmod(angles[i] + gap / 2.f, 360.f);
        }
    }
    return result;
}

void CreateOrbsSystem::Run() {
    if (_aspect.SpawnOrbRequestIt.Empty()) return;
    if (!_aspect.LevelCompletedIt.Empty()) return;

    std::vector<float> angles;
    for (const ecs::Entity entity : _aspect.OrbsIt)
        if (auto* orb = _aspect.OrbViewReference.Get(entity).OrbView.Get()) angles.push_back(orb->Angle());
    const int live = static_cast<int>(angles.size());

    int count = 0, budget = 0;
    float radius = 0.f, period = 0.f;
    for (const ecs::Entity container : _aspect.OrbParametersContainerIt) {
        count = _aspect.OrbCount.Get(container).Value;
        radius = _aspect.OrbRadius.Get(container).Value;
        period = _aspect.OrbSpawnPeriod.Get(container).Value;
        budget = _aspect.OrbDamageMultipleBlocksCount.Get(container).Value;
    }
    Player::View::PlayerView* ship = nullptr;
    for (const ecs::Entity player : _aspect.PlayerIt)
        if (auto* view = _aspect.Player.Get(player).View.Get()) ship = view;
    engine::Transform* centre = ship ? ship->CameraTarget() : nullptr;
    // Without a ship there is nothing to circle; the request waits.
    if (!centre) return;

    // Cooldowns are added while iterating, which takes requests out of the iterator.
    std::vector<ecs::Entity> requests;
    for (const ecs::Entity request : _aspect.SpawnOrbRequestIt) requests.push_back(request);
    for (const ecs::Entity request : requests) {
        for (int i = 0; i < count - live; ++i) {
            View::OrbView* orb = _orbFactory->Create();
            ecs::Entity entity = ecs::NullEntity;
            _aspect.OrbViewReference.NewEntity(entity).OrbView = orb;
            orb->SetupEntity(entity);
            orb->SetupAspect(_world.GetAspectShared<::Ecs::MainAspect>());
            const float angle = GetUniformAngle(angles);
            angles.push_back(angle);

            View::SetupOrbData data;
            data.vfxService = _vfxFactory;
            data.orbFactory = _orbFactory;
            data.target = centre;
            data.radius = radius;
            data.angle = angle;
            data.damageBlockCount = budget;
            orb->Setup(data);
            orb->ShowAndEnable();
            GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Spawn Player Orb!");
        }
        auto& cooldown = _aspect.Cooldown.Ensure(request);
        cooldown.Current = cooldown.Original = period;
    }
}

}  // namespace Game::Orbs::Ecs::Systems
