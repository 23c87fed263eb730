// The run's system lists, numbered as in the design, in their contractual order.

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/EcsBootstrap.h"
#include "Ecs/MainAspect.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Camera/Ecs/Systems/CameraBaseShakeSystem.h"
#include "Game/Camera/Ecs/Systems/CameraCreateSystem.h"
#include "Game/Camera/Ecs/Systems/CameraDrillShakeSystem.h"
#include "Game/Camera/Ecs/Systems/CreatePlanetEffectsSystem.h"
#include "Game/Camera/Ecs/Systems/FollowGameCameraSystem.h"
#include "Game/Camera/Ecs/Systems/UiCameraCreateSystem.h"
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
#include "Game/Core/Ecs/Systems/CoreDamageSystem.h"
#include "Game/DroneCapacity/Ecs/Systems/InitMultiplyCapacitySystem.h"
#include "Game/DroneCapacity/Ecs/Systems/InitPlayerCapacitySystem.h"
#include "Game/DroneCapacity/Ecs/Systems/UpdateDroneCapacityWidgetSystem.h"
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
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/LevelCompletion/Ecs/Systems/ApplyCoinsLevelBufferOnLevelCompleteSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/ApplyFinishLevelActionsSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/ApplyResourceLevelBufferOnLevelCompleteSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/CheckCoreDestroyedSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/CheckEmptyFuelSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/CheckMaxCapacitySystem.h"
#include "Game/LevelCompletion/Ecs/Systems/SaveProgressOnLevelCompleteSystem.h"
#include "Game/LevelCompletion/Ecs/Systems/StartLevelInitSystem.h"
#include "Game/MotherShip/Ecs/Systems/MotherShipCreateSystem.h"
#include "Game/Movement/Ecs/Systems/ChangePlayerInPlanetRadiusTagSystem.h"
#include "Game/Movement/Ecs/Systems/PlayerMovementSystem.h"
#include "Game/Player/Ecs/Systems/FreezePlayerOnLevelCompleteSystem.h"
#include "Game/Player/Ecs/Systems/PlayerCreateSystem.h"
#include "Game/ShipDeparture/Ecs/Systems/ShipDepartureSystem.h"
#include "Game/Resources/Ecs/Systems/AddCoinsForMovingSystem.h"
#include "Game/Resources/Ecs/Systems/AddExperienceForBlockDestructionSystem.h"
#include "Game/Resources/Ecs/Systems/AddResourcesForBlockDamageSystem.h"
#include "Game/Resources/Ecs/Systems/AddResourcesForBlockDestructionSystem.h"
#include "Game/Resources/Ecs/Systems/InitAddCoinPerDistanceSystem.h"
#include "Game/Resources/Ecs/Systems/InitAddCoinPerResource.h"
#include "Game/Resources/Ecs/Systems/InitAddResourcesMultiplySystem.h"
#include "Game/Resources/Ecs/Systems/TryAddResourceToBufferSystems.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "Game/Input/Ecs/Systems/CreateJoystickSystem.h"
#include "Game/Input/Ecs/Systems/DeviceInputSystem.h"
#include "Game/Input/Ecs/Systems/DisableInputSystem.h"
#include "Game/Input/Ecs/Systems/EnableInputSystem.h"
#include "Game/Input/Ecs/Systems/SetupInputSystem.h"
#include "Game/Knockback/Ecs/Systems/ApplyKnockBackSystem.h"
#include "Game/Knockback/Ecs/Systems/CalculateKnockbackSystem.h"
#include "Game/Knockback/Ecs/Systems/InitKnockbackDecreasingSystem.h"
#include "Game/Knockback/Ecs/Systems/ProcessKnockBackLastTimeSystem.h"
#include "Game/LaserRay/Ecs/Systems/CreateLaserRaySystem.h"
#include "Game/LaserRay/Ecs/Systems/DestroyLaserRayOnLevelCompleteSystem.h"
#include "Game/LaserRay/Ecs/Systems/SetupLaserRaySystem.h"
#include "Game/LaserRay/Factories/LaserRayFactory.h"
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesPlaytime.h"
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesSessionSystem.h"
#include "Game/Modules/Ecs/Systems/SetupEcsActiveModulesInitSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerRotationSpeedSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedPlanetSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedSpaceSystem.h"
#include "Game/Orbs/Ecs/Systems/CreateOrbsSystem.h"
#include "Game/Orbs/Ecs/Systems/DestroyOrbsOnLevelCompleteSystem.h"
#include "Game/Orbs/Ecs/Systems/RotateOrbsSystem.h"
#include "Game/Orbs/Ecs/Systems/SetupOrbsSystem.h"
#include "Game/Orbs/Factories/OrbViewFactory.h"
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
#include "Game/Rockets/Ecs/Systems/CreateRocketsSystem.h"
#include "Game/Rockets/Ecs/Systems/DestroyRocketsOnLevelCompleteSystem.h"
#include "Game/Rockets/Ecs/Systems/MoveRocketsSystem.h"
#include "Game/Rockets/Ecs/Systems/SetupRocketsSystem.h"
#include "Game/Rockets/Factories/RocketsFactory.h"
#include "Game/Talents/Ecs/Systems/SetupEcsOpenedTalentsInitSystem.h"
#include "Game/Talents/Services/OpenedTalentsEcsData.h"
#include "Game/Tutorial/Ecs/Systems/CalculatePlayerDistanceToTheCoreSystem.h"
#include "Game/Tutorial/Ecs/Systems/PlayerIdleAnimationSystem.h"
#include "Game/Tutorial/Ecs/Systems/PlayerIdleInCoreTutorialSystem.h"
#include "Game/Tutorial/Ecs/Systems/PlayerReachPlanetInTutorialDetectionSystem.h"
#include "Game/Vibrations/Ecs/Systems/PlayVibrationSystem.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/ecs/SystemGroup.h"

namespace Ecs {

namespace Camera = Game::Camera::Ecs::Systems;
namespace Cooldowns = Game::Cooldowns::Ecs::Systems;
namespace Core = Game::Core::Ecs::Systems;
namespace Damage = Game::Damage::Ecs::Systems;
namespace DroneCapacity = Game::DroneCapacity::Ecs::Systems;
namespace Fuel = Game::Fuel::Ecs::Systems;
namespace Gravity = Game::Gravity::Ecs::Systems;
namespace Hud = Game::Hud::Ecs::Systems;
namespace Input = Game::Input::Ecs::Systems;
namespace Knockback = Game::Knockback::Ecs::Systems;
namespace LaserRay = Game::LaserRay::Ecs::Systems;
namespace LevelBorders = Game::LevelBorders::Ecs::Systems;
namespace LevelCompletion = Game::LevelCompletion::Ecs::Systems;
namespace Modules = Game::Modules::Ecs::Systems;
namespace MotherShip = Game::MotherShip::Ecs::Systems;
namespace Movement = Game::Movement::Ecs::Systems;
namespace Orbs = Game::Orbs::Ecs::Systems;
namespace Planet = Game::Planet::Ecs::Systems;
namespace PlayTime = Game::PlayTime::Ecs::Systems;
namespace Resources = Game::Resources::Ecs::Systems;
namespace Rockets = Game::Rockets::Ecs::Systems;
namespace Player = Game::Player::Ecs::Systems;
namespace ShipDeparture = Game::ShipDeparture::Ecs::Systems;
namespace Talents = Game::Talents::Ecs::Systems;
namespace Tutorial = Game::Tutorial::Ecs::Systems;
namespace Vibrations = Game::Vibrations::Ecs::Systems;

// Tick group, first: everything here initialises before any per-frame system runs.
void EcsBootstrap::SetupInitSystems() {
    // The reference binds to the tick group that SetupRunSystems appends to as well, so this list
    // has to be added first to stay in front. The numbers are plain comments that count from 1 in
    // each list: with both tick lists added back to back, entry 1 of the run list is the 40th
    // system of the group (39 + 1). Adding or moving a line means renumbering by hand. The group
    // must already exist, because dereferencing an empty unique_ptr is undefined. Keep the create
    // entries 2 to 9 ahead of the setup entries, and the talent and module entries 10 and 11 ahead
    // of the Init entries 12 to 30.
    ecs::SystemGroup& g = *_tickSystems;
    /*  1 */ g.Add<Input::SetupInputSystem>();
    /*  2 */ g.Add<Planet::PlanetCreateSystem>();
    /*  3 */ g.Add<Player::PlayerCreateSystem>();
    /*  4 */ g.Add<Input::CreateJoystickSystem>();
    /*  5 */ g.Add<MotherShip::MotherShipCreateSystem>();
    /*  6 */ g.Add<LevelBorders::LevelBordersCreateSystem>();
    /*  7 */ g.Add<Camera::CameraCreateSystem>();
    /*  8 */ g.Add<Camera::UiCameraCreateSystem>();
    /*  9 */ g.Add<Camera::CreatePlanetEffectsSystem>();
    /* 10 */ g.Add<Talents::SetupEcsOpenedTalentsInitSystem>();
    /* 11 */ g.Add<Modules::SetupEcsActiveModulesInitSystem>();
    /* 12 */ g.Add<Player::InitPlayerDamageSystem>();
    /* 13 */ g.Add<Player::InitPlayerDamageLevelSystem>();
    /* 14 */ g.Add<Fuel::InitTotalPlayerFuelSystem>();
    /* 15 */ g.Add<Fuel::InitMultiplyFuelSystem>();
    /* 16 */ g.Add<Fuel::InitFuelForBlockDestroySystem>();
    /* 17 */ g.Add<DroneCapacity::InitPlayerCapacitySystem>();
    /* 18 */ g.Add<DroneCapacity::InitMultiplyCapacitySystem>();
    /* 19 */ g.Add<Movement::InitPlayerRotationSpeedSystem>();
    /* 20 */ g.Add<Movement::InitPlayerSpeedSpaceSystem>();
    /* 21 */ g.Add<Movement::InitPlayerSpeedPlanetSystem>();
    /* 22 */ g.Add<Gravity::InitGravitySystem>();
    /* 23 */ g.Add<Knockback::InitKnockbackDecreasingSystem>();
    /* 24 */ g.Add<Fuel::InitTotalMovingConsumeDecreaseSystem>();
    /* 25 */ g.Add<Fuel::InitTotalDrillConsumeDecreaseSystem>();
    /* 26 */ g.Add<Player::InitAnnouncerIntervalSystem>();
    /* 27 */ g.Add<Player::InitPlayerDroneLevelSystem>();
    /* 28 */ g.Add<Resources::InitAddResourcesMultiplySystem>();
    /* 29 */ g.Add<Resources::InitAddCoinPerResource>();
    /* 30 */ g.Add<Resources::InitAddCoinPerDistanceSystem>();
    /* 31 */ g.Add<Player::SetupPlayerDroneLevelSystem>();
    /* 32 */ g.Add<Player::ReplaceDrillSystem>();
    /* 33 */ g.Add<Player::ReplaceTrailSystem>();
    /* 34 */ g.Add<Orbs::SetupOrbsSystem>();
    /* 35 */ g.Add<Rockets::SetupRocketsSystem>();
    /* 36 */ g.Add<LaserRay::SetupLaserRaySystem>();
    /* 37 */ g.Add<LevelCompletion::StartLevelInitSystem>();
    /* 38 */ g.Add<PlayTime::CustomPlayTimeSystem>();
    /* 39 */ g.Add<Modules::IncreaseActiveModulesSessionSystem>();
}

// Tick group, after the initialisation list.
void EcsBootstrap::SetupRunSystems() {
    // This is the same group that SetupInitSystems fills, not a new one, so these systems land
    // behind whatever it already holds. Within the list, the input switches 2 and 3 precede device
    // input at 6, and each create entry directly precedes the entry that moves or rotates its
    // objects (16 and 17, 18 and 19). The spawn request iterators of MainAspect leave out entities
    // that carry a CooldownComponent. Keep the cooldown entries 9 and 10 ahead of the create
    // entries 16, 18 and 20, or a spawn could be decided on the cooldown state of the previous
    // frame.
    ecs::SystemGroup& g = *_tickSystems;
    /*  1 */ g.Add<Tutorial::CalculatePlayerDistanceToTheCoreSystem>();
    /*  2 */ g.Add<Input::DisableInputSystem>();
    /*  3 */ g.Add<Input::EnableInputSystem>();
    /*  4 */ g.Add<ShipDeparture::ShipDepartureSystem>();
    /*  5 */ g.Add<Hud::ShowHUDSystem>();
    /*  6 */ g.Add<Input::DeviceInputSystem>();
    /*  7 */ g.Add<Fuel::UpdateFuelBarViewSystem>();
    /*  8 */ g.Add<DroneCapacity::UpdateDroneCapacityWidgetSystem>();
    /*  9 */ g.Add<Cooldowns::ProcessCooldownSystem>();
    /* 10 */ g.Add<Cooldowns::SkipCooldownTimeSystem>();
    /* 11 */ g.Add<Knockback::ProcessKnockBackLastTimeSystem>();
    /* 12 */ g.Add<Damage::CooldownPlayerFreezeMovementSystem>();
    /* 13 */ g.Add<Camera::CameraBaseShakeSystem>();
    /* 14 */ g.Add<Camera::CameraDrillShakeSystem>();
    /* 15 */ g.Add<Camera::FollowGameCameraSystem>();
    /* 16 */ g.Add<Rockets::CreateRocketsSystem>();
    /* 17 */ g.Add<Rockets::MoveRocketsSystem>();
    /* 18 */ g.Add<Orbs::CreateOrbsSystem>();
    /* 19 */ g.Add<Orbs::RotateOrbsSystem>();
    /* 20 */ g.Add<LaserRay::CreateLaserRaySystem>();
    /* 21 */ g.Add<Tutorial::PlayerIdleInCoreTutorialSystem>();
    /* 22 */ g.Add<Tutorial::PlayerReachPlanetInTutorialDetectionSystem>();
    /* 23 */ g.Add<Tutorial::PlayerIdleAnimationSystem>();
    /* 24 */ g.Add<Modules::IncreaseActiveModulesPlaytime>();
}

// Fixed group.
void EcsBootstrap::SetupFixedUpdateSystems() {
    // This group is separate from the tick group and is run by FixedTick, so its order against the
    // other two lists is not set here. The radius tag entry stands before movement so that
    // movement works with the tag of the same step; swapped, it would work with the tag left by
    // the step before. As in the other lists, the group object has to exist before this is called.
    ecs::SystemGroup& g = *_fixedTickSystems;
    /*  1 */ g.Add<Movement::ChangePlayerInPlanetRadiusTagSystem>();
    /*  2 */ g.Add<Movement::PlayerMovementSystem>();
}

// Late group.
void EcsBootstrap::SetupLateUpdateSystems() {
    // The list follows a hit through the frame: damage is calculated (1, 2), applied (10, 11),
    // rewarded (12 to 14, 16), and the block is destroyed at 17, after the entries that still need
    // it. ChangeFuelValueSystem at 20 follows the fuel entries 7, 8, 16 and 19 and precedes the
    // empty fuel check at 22, so the check sees the fuel of this frame. The completion checks 21
    // to 23 precede the buffer entries 24 and 25, saving at 26 and the clean-up at 27 to 30.
    // ApplyFinishLevelActionsSystem stays last, behind saving.
    ecs::SystemGroup& g = *_lateTickSystems;
    /*  1 */ g.Add<Damage::CalculateDamageFromPlayerHitSystem>();
    /*  2 */ g.Add<Damage::CalculateDamageFromModuleHitSystem>();
    /*  3 */ g.Add<Knockback::CalculateKnockbackSystem>();
    /*  4 */ g.Add<Knockback::ApplyKnockBackSystem>();
    /*  5 */ g.Add<Damage::PlayDamageBlockVfxSystem>();
    /*  6 */ g.Add<Damage::BouncePlayerOnDamageSystem>();
    /*  7 */ g.Add<Fuel::ConsumeFuelWhenBlockDrillingSystem>();
    /*  8 */ g.Add<Fuel::ConsumeFuelWhenCoreDrillingSystem>();
    /*  9 */ g.Add<Resources::AddResourcesForBlockDamageSystem>();
    /* 10 */ g.Add<Damage::DamageBlockSystem>();
    /* 11 */ g.Add<Core::CoreDamageSystem>();
    /* 12 */ g.Add<Resources::AddResourcesForBlockDestructionSystem>();
    /* 13 */ g.Add<Resources::AddExperienceForBlockDestructionSystem>();
    /* 14 */ g.Add<Resources::TryAddResourceToBufferSystems>();
    /* 15 */ g.Add<Damage::PlayDestroyBlockVfxSystem>();
    /* 16 */ g.Add<Fuel::AddFuelForBlockDestroySystem>();
    /* 17 */ g.Add<Damage::DestroyBlockSystem>();
    /* 18 */ g.Add<Resources::AddCoinsForMovingSystem>();
    /* 19 */ g.Add<Fuel::ConsumeFuelWhenMovingSystem>();
    /* 20 */ g.Add<Fuel::ChangeFuelValueSystem>();
    /* 21 */ g.Add<LevelCompletion::CheckCoreDestroyedSystem>();
    /* 22 */ g.Add<LevelCompletion::CheckEmptyFuelSystem>();
    /* 23 */ g.Add<LevelCompletion::CheckMaxCapacitySystem>();
    /* 24 */ g.Add<LevelCompletion::ApplyResourceLevelBufferOnLevelCompleteSystem>();
    /* 25 */ g.Add<LevelCompletion::ApplyCoinsLevelBufferOnLevelCompleteSystem>();
    /* 26 */ g.Add<LevelCompletion::SaveProgressOnLevelCompleteSystem>();
    /* 27 */ g.Add<Player::FreezePlayerOnLevelCompleteSystem>();
    /* 28 */ g.Add<Orbs::DestroyOrbsOnLevelCompleteSystem>();
    /* 29 */ g.Add<Rockets::DestroyRocketsOnLevelCompleteSystem>();
    /* 30 */ g.Add<LaserRay::DestroyLaserRayOnLevelCompleteSystem>();
    /* 31 */ g.Add<Vibrations::PlayVibrationSystem>();
    /* 32 */ g.Add<LevelCompletion::ApplyFinishLevelActionsSystem>();
}

}  // namespace Ecs
