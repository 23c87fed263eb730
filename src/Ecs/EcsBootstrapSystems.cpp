// The run's system lists, numbered as in the design, in their contractual order. A
// commented line is a system whose feature is not built yet; it goes in at exactly
// that place.

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/EcsBootstrap.h"
#include "Ecs/MainAspect.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Cooldowns/Ecs/Systems/ProcessCooldownSystem.h"
#include "Game/Cooldowns/Ecs/Systems/SkipCooldownTimeSystem.h"
#include "Game/Damage/Ecs/Systems/BouncePlayerOnDamageSystem.h"
#include "Game/Damage/Ecs/Systems/CalculateDamageFromModuleHitSystem.h"
#include "Game/Damage/Ecs/Systems/CalculateDamageFromPlayerHitSystem.h"
#include "Game/Damage/Ecs/Systems/CooldownPlayerFreezeMovementSystem.h"
#include "Game/Damage/Ecs/Systems/DamageBlockSystem.h"
#include "Game/Damage/Ecs/Systems/DestroyBlockSystem.h"
#include "Game/Damage/Ecs/Systems/PlayDamageBlockVfxSystem.h"
#include "Game/Damage/Ecs/Systems/PlayDestroyBlockVfxSystem.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Fuel/Ecs/Systems/AddFuelForBlockDestroySystem.h"
#include "Game/Fuel/Ecs/Systems/ChangeFuelValueSystem.h"
#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenBlockDrillingSystem.h"
#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenCoreDrillingSystem.h"
#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenMovingSystem.h"
#include "Game/Fuel/Ecs/Systems/InitFuelForBlockDestroySystem.h"
#include "Game/Fuel/Ecs/Systems/InitMultiplyFuelSystem.h"
#include "Game/Fuel/Ecs/Systems/InitTotalDrillConsumeDecreaseSystem.h"
#include "Game/Fuel/Ecs/Systems/InitTotalMovingConsumeDecreaseSystem.h"
#include "Game/Fuel/Ecs/Systems/InitTotalPlayerFuelSystem.h"
#include "Game/Fuel/Ecs/Systems/UpdateFuelBarViewSystem.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Gravity/Ecs/Systems/InitGravitySystem.h"
#include "Game/Hud/Ecs/Systems/ShowHUDSystem.h"
#include "Game/LevelBorders/Ecs/Systems/LevelBordersCreateSystem.h"
#include "Game/MotherShip/Ecs/Systems/MotherShipCreateSystem.h"
#include "Game/Movement/Ecs/Systems/ChangePlayerInPlanetRadiusTagSystem.h"
#include "Game/Movement/Ecs/Systems/PlayerMovementSystem.h"
#include "Game/Player/Ecs/Systems/FreezePlayerOnLevelCompleteSystem.h"
#include "Game/Player/Ecs/Systems/PlayerCreateSystem.h"
#include "Game/ShipDeparture/Ecs/Systems/ShipDepartureSystem.h"
#include "Game/Input/Ecs/Systems/CreateJoystickSystem.h"
#include "Game/Input/Ecs/Systems/DeviceInputSystem.h"
#include "Game/Input/Ecs/Systems/DisableInputSystem.h"
#include "Game/Input/Ecs/Systems/EnableInputSystem.h"
#include "Game/Input/Ecs/Systems/SetupInputSystem.h"
#include "Game/Knockback/Ecs/Systems/ApplyKnockBackSystem.h"
#include "Game/Knockback/Ecs/Systems/CalculateKnockbackSystem.h"
#include "Game/Knockback/Ecs/Systems/InitKnockbackDecreasingSystem.h"
#include "Game/Knockback/Ecs/Systems/ProcessKnockBackLastTimeSystem.h"
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesPlaytime.h"
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesSessionSystem.h"
#include "Game/Modules/Ecs/Systems/SetupEcsActiveModulesInitSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerRotationSpeedSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedPlanetSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedSpaceSystem.h"
#include "Game/Planet/Ecs/Systems/PlanetCreateSystem.h"
#include "Game/PlayTime/Ecs/Systems/CustomPlayTimeSystem.h"
#include "Game/PlayTime/Services/PlayTimeEcsData.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Player/Ecs/Systems/InitAnnouncerIntervalSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDamageLevelSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDamageSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDroneLevelSystem.h"
#include "Game/Player/Ecs/Systems/ReplaceDrillSystem.h"
#include "Game/Player/Ecs/Systems/ReplaceTrailSystem.h"
#include "Game/Player/Ecs/Systems/SetupPlayerDroneLevelSystem.h"
#include "Game/Modules/Services/ActiveModulesEcsData.h"
#include "Game/Talents/Ecs/Systems/SetupEcsOpenedTalentsInitSystem.h"
#include "Game/Talents/Services/OpenedTalentsEcsData.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/ecs/SystemGroup.h"

namespace Ecs {

namespace Cooldowns = Game::Cooldowns::Ecs::Systems;
namespace Damage = Game::Damage::Ecs::Systems;
namespace Fuel = Game::Fuel::Ecs::Systems;
namespace Gravity = Game::Gravity::Ecs::Systems;
namespace Hud = Game::Hud::Ecs::Systems;
namespace Input = Game::Input::Ecs::Systems;
namespace Knockback = Game::Knockback::Ecs::Systems;
namespace LevelBorders = Game::LevelBorders::Ecs::Systems;
namespace Modules = Game::Modules::Ecs::Systems;
namespace MotherShip = Game::MotherShip::Ecs::Systems;
namespace Movement = Game::Movement::Ecs::Systems;
namespace Planet = Game::Planet::Ecs::Systems;
namespace PlayTime = Game::PlayTime::Ecs::Systems;
namespace Player = Game::Player::Ecs::Systems;
namespace ShipDeparture = Game::ShipDeparture::Ecs::Systems;
namespace Talents = Game::Talents::Ecs::Systems;

// Tick group, first: everything here initialises before any per-frame system runs.
void EcsBootstrap::SetupInitSystems() {
    ecs::SystemGroup& g = *_tickSystems;
    /*  1 */ g.Add<Input::SetupInputSystem>();
    /*  2 */ g.Add<Planet::PlanetCreateSystem>();
    /*  3 */ g.Add<Player::PlayerCreateSystem>();
    /*  4 */ g.Add<Input::CreateJoystickSystem>();
    /*  5 */ g.Add<MotherShip::MotherShipCreateSystem>();
    /*  6 */ g.Add<LevelBorders::LevelBordersCreateSystem>();
    /*  7 */ // CameraCreateSystem
    /*  8 */ // UiCameraCreateSystem
    /*  9 */ // CreatePlanetEffectsSystem
    /* 10 */ g.Add<Talents::SetupEcsOpenedTalentsInitSystem>();
    /* 11 */ g.Add<Modules::SetupEcsActiveModulesInitSystem>();
    /* 12 */ g.Add<Player::InitPlayerDamageSystem>();
    /* 13 */ g.Add<Player::InitPlayerDamageLevelSystem>();
    /* 14 */ g.Add<Fuel::InitTotalPlayerFuelSystem>();
    /* 15 */ g.Add<Fuel::InitMultiplyFuelSystem>();
    /* 16 */ g.Add<Fuel::InitFuelForBlockDestroySystem>();
    /* 17 */ // InitPlayerCapacitySystem
    /* 18 */ // InitMultiplyCapacitySystem
    /* 19 */ g.Add<Movement::InitPlayerRotationSpeedSystem>();
    /* 20 */ g.Add<Movement::InitPlayerSpeedSpaceSystem>();
    /* 21 */ g.Add<Movement::InitPlayerSpeedPlanetSystem>();
    /* 22 */ g.Add<Gravity::InitGravitySystem>();
    /* 23 */ g.Add<Knockback::InitKnockbackDecreasingSystem>();
    /* 24 */ g.Add<Fuel::InitTotalMovingConsumeDecreaseSystem>();
    /* 25 */ g.Add<Fuel::InitTotalDrillConsumeDecreaseSystem>();
    /* 26 */ g.Add<Player::InitAnnouncerIntervalSystem>();
    /* 27 */ g.Add<Player::InitPlayerDroneLevelSystem>();
    /* 28 */ // InitAddResourcesMultiplySystem
    /* 29 */ // InitAddCoinPerResource
    /* 30 */ // InitAddCoinPerDistanceSystem
    /* 31 */ g.Add<Player::SetupPlayerDroneLevelSystem>();
    /* 32 */ g.Add<Player::ReplaceDrillSystem>();
    /* 33 */ g.Add<Player::ReplaceTrailSystem>();
    /* 34 */ // SetupOrbsSystem
    /* 35 */ // SetupRocketsSystem
    /* 36 */ // SetupLaserRaySystem
    /* 37 */ // StartLevelInitSystem
    /* 38 */ g.Add<PlayTime::CustomPlayTimeSystem>();
    /* 39 */ g.Add<Modules::IncreaseActiveModulesSessionSystem>();
}

// Tick group, after the initialisation list.
void EcsBootstrap::SetupRunSystems() {
    ecs::SystemGroup& g = *_tickSystems;
    /*  1 */ // CalculatePlayerDistanceToTheCoreSystem
    /*  2 */ g.Add<Input::DisableInputSystem>();
    /*  3 */ g.Add<Input::EnableInputSystem>();
    /*  4 */ g.Add<ShipDeparture::ShipDepartureSystem>();
    /*  5 */ g.Add<Hud::ShowHUDSystem>();
    /*  6 */ g.Add<Input::DeviceInputSystem>();
    /*  7 */ g.Add<Fuel::UpdateFuelBarViewSystem>();
    /*  8 */ // UpdateDroneCapacityWidgetSystem
    /*  9 */ g.Add<Cooldowns::ProcessCooldownSystem>();
    /* 10 */ g.Add<Cooldowns::SkipCooldownTimeSystem>();
    /* 11 */ g.Add<Knockback::ProcessKnockBackLastTimeSystem>();
    /* 12 */ g.Add<Damage::CooldownPlayerFreezeMovementSystem>();
    /* 13 */ // CameraBaseShakeSystem
    /* 14 */ // CameraDrillShakeSystem
    /* 15 */ // FollowGameCameraSystem
    /* 16 */ // CreateRocketsSystem
    /* 17 */ // MoveRocketsSystem
    /* 18 */ // CreateOrbsSystem
    /* 19 */ // RotateOrbsSystem
    /* 20 */ // CreateLaserRaySystem
    /* 21 */ // PlayerIdleInCoreTutorialSystem
    /* 22 */ // PlayerReachPlanetInTutorialDetectionSystem
    /* 23 */ // PlayerIdleAnimationSystem
    /* 24 */ g.Add<Modules::IncreaseActiveModulesPlaytime>();
}

// Fixed group.
void EcsBootstrap::SetupFixedUpdateSystems() {
    ecs::SystemGroup& g = *_fixedTickSystems;
    /*  1 */ g.Add<Movement::ChangePlayerInPlanetRadiusTagSystem>();
    /*  2 */ g.Add<Movement::PlayerMovementSystem>();
}

// Late group.
void EcsBootstrap::SetupLateUpdateSystems() {
    ecs::SystemGroup& g = *_lateTickSystems;
    /*  1 */ g.Add<Damage::CalculateDamageFromPlayerHitSystem>();
    /*  2 */ g.Add<Damage::CalculateDamageFromModuleHitSystem>();
    /*  3 */ g.Add<Knockback::CalculateKnockbackSystem>();
    /*  4 */ g.Add<Knockback::ApplyKnockBackSystem>();
    /*  5 */ g.Add<Damage::PlayDamageBlockVfxSystem>();
    /*  6 */ g.Add<Damage::BouncePlayerOnDamageSystem>();
    /*  7 */ g.Add<Fuel::ConsumeFuelWhenBlockDrillingSystem>();
    /*  8 */ g.Add<Fuel::ConsumeFuelWhenCoreDrillingSystem>();
    /*  9 */ // AddResourcesForBlockDamageSystem
    /* 10 */ g.Add<Damage::DamageBlockSystem>();
    /* 11 */ // CoreDamageSystem
    /* 12 */ // AddResourcesForBlockDestructionSystem
    /* 13 */ // AddExperienceForBlockDestructionSystem
    /* 14 */ // TryAddResourceToBufferSystems
    /* 15 */ g.Add<Damage::PlayDestroyBlockVfxSystem>();
    /* 16 */ g.Add<Fuel::AddFuelForBlockDestroySystem>();
    /* 17 */ g.Add<Damage::DestroyBlockSystem>();
    /* 18 */ // AddCoinsForMovingSystem
    /* 19 */ g.Add<Fuel::ConsumeFuelWhenMovingSystem>();
    /* 20 */ g.Add<Fuel::ChangeFuelValueSystem>();
    /* 21 */ // CheckCoreDestroyedSystem
    /* 22 */ // CheckEmptyFuelSystem
    /* 23 */ // CheckMaxCapacitySystem
    /* 24 */ // ApplyResourceLevelBufferOnLevelCompleteSystem
    /* 25 */ // ApplyCoinsLevelBufferOnLevelCompleteSystem
    /* 26 */ g.Add<Player::FreezePlayerOnLevelCompleteSystem>();
    /* 27 */ // DestroyOrbsOnLevelCompleteSystem
    /* 28 */ // DestroyRocketsOnLevelCompleteSystem
    /* 29 */ // DestroyLaserRayOnLevelCompleteSystem
    /* 30 */ // PlayVibrationSystem
    /* 31 */ // ApplyFinishLevelActionsSystem
}

}  // namespace Ecs
