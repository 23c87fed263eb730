// The run's system lists, in their contractual order. A commented line is a system
// whose feature is not built yet; it goes in at exactly that place.

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/EcsBootstrap.h"
#include "Ecs/MainAspect.h"
#include "Game/Gravity/Ecs/Systems/InitGravitySystem.h"
#include "Game/Knockback/Ecs/Systems/InitKnockbackDecreasingSystem.h"
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesPlaytime.h"
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesSessionSystem.h"
#include "Game/Modules/Ecs/Systems/SetupEcsActiveModulesInitSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerRotationSpeedSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedPlanetSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedSpaceSystem.h"
#include "Game/PlayTime/Ecs/Systems/CustomPlayTimeSystem.h"
#include "Game/PlayTime/Services/PlayTimeEcsData.h"
#include "Game/Player/Ecs/Systems/InitAnnouncerIntervalSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDamageLevelSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDamageSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDroneLevelSystem.h"
#include "Game/Modules/Services/ActiveModulesEcsData.h"
#include "Game/Talents/Ecs/Systems/SetupEcsOpenedTalentsInitSystem.h"
#include "Game/Talents/Services/OpenedTalentsEcsData.h"
#include "platform/ecs/SystemGroup.h"

namespace Ecs {

namespace Gravity = Game::Gravity::Ecs::Systems;
namespace Knockback = Game::Knockback::Ecs::Systems;
namespace Modules = Game::Modules::Ecs::Systems;
namespace Movement = Game::Movement::Ecs::Systems;
namespace PlayTime = Game::PlayTime::Ecs::Systems;
namespace Player = Game::Player::Ecs::Systems;
namespace Talents = Game::Talents::Ecs::Systems;

// Tick group, first: everything here initialises before any per-frame system runs.
void EcsBootstrap::SetupInitSystems() {
    (*_tickSystems)
        //  1 SetupInputSystem
        //  2 PlanetCreateSystem
        //  3 PlayerCreateSystem
        //  4 CreateJoystickSystem
        //  5 MotherShipCreateSystem
        //  6 LevelBordersCreateSystem
        //  7 CameraCreateSystem
        //  8 UiCameraCreateSystem
        //  9 CreatePlanetEffectsSystem
        .Add<Talents::SetupEcsOpenedTalentsInitSystem>()  // 10
        .Add<Modules::SetupEcsActiveModulesInitSystem>()  // 11
        .Add<Player::InitPlayerDamageSystem>()            // 12
        .Add<Player::InitPlayerDamageLevelSystem>()       // 13
        // 14 InitTotalPlayerFuelSystem
        // 15 InitMultiplyFuelSystem
        // 16 InitFuelForBlockDestroySystem
        // 17 InitPlayerCapacitySystem
        // 18 InitMultiplyCapacitySystem
        .Add<Movement::InitPlayerRotationSpeedSystem>()  // 19
        .Add<Movement::InitPlayerSpeedSpaceSystem>()     // 20
        .Add<Movement::InitPlayerSpeedPlanetSystem>()    // 21
        .Add<Gravity::InitGravitySystem>()               // 22
        .Add<Knockback::InitKnockbackDecreasingSystem>() // 23
        // 24 InitTotalMovingConsumeDecreaseSystem
        // 25 InitTotalDrillConsumeDecreaseSystem
        .Add<Player::InitAnnouncerIntervalSystem>()  // 26
        .Add<Player::InitPlayerDroneLevelSystem>()   // 27
        // 28 InitAddResourcesMultiplySystem
        // 29 InitAddCoinPerResource
        // 30 InitAddCoinPerDistanceSystem
        // 31 SetupPlayerDroneLevelSystem
        // 32 ReplaceDrillSystem
        // 33 ReplaceTrailSystem
        // 34 SetupOrbsSystem
        // 35 SetupRocketsSystem
        // 36 SetupLaserRaySystem
        // 37 StartLevelInitSystem
        .Add<PlayTime::CustomPlayTimeSystem>()                // 38
        .Add<Modules::IncreaseActiveModulesSessionSystem>();  // 39
}

// Tick group, after the initialisation list.
void EcsBootstrap::SetupRunSystems() {
    (*_tickSystems)
        //  1 CalculatePlayerDistanceToTheCoreSystem
        //  2 DisableInputSystem
        //  3 EnableInputSystem
        //  4 ShipDepartureSystem
        //  5 ShowHUDSystem
        //  6 DeviceInputSystem
        //  7 UpdateFuelBarViewSystem
        //  8 UpdateDroneCapacityWidgetSystem
        //  9 ProcessCooldownSystem
        // 10 SkipCooldownTimeSystem
        // 11 ProcessKnockBackLastTimeSystem
        // 12 CooldownPlayerFreezeMovementSystem
        // 13 CameraBaseShakeSystem
        // 14 CameraDrillShakeSystem
        // 15 FollowGameCameraSystem
        // 16 CreateRocketsSystem
        // 17 MoveRocketsSystem
        // 18 CreateOrbsSystem
        // 19 RotateOrbsSystem
        // 20 CreateLaserRaySystem
        // 21 PlayerIdleInCoreTutorialSystem
        // 22 PlayerReachPlanetInTutorialDetectionSystem
        // 23 PlayerIdleAnimationSystem
        .Add<Modules::IncreaseActiveModulesPlaytime>();  // 24
}

// Fixed group.
void EcsBootstrap::SetupFixedUpdateSystems() {
    //  1 ChangePlayerInPlanetRadiusTagSystem
    //  2 PlayerMovementSystem
}

// Late group.
void EcsBootstrap::SetupLateUpdateSystems() {
    //  1 CalculateDamageFromPlayerHitSystem
    //  2 CalculateDamageFromModuleHitSystem
    //  3 CalculateKnockbackSystem
    //  4 ApplyKnockBackSystem
    //  5 PlayDamageBlockVfxSystem
    //  6 BouncePlayerOnDamageSystem
    //  7 ConsumeFuelWhenBlockDrillingSystem
    //  8 ConsumeFuelWhenCoreDrillingSystem
    //  9 AddResourcesForBlockDamageSystem
    // 10 DamageBlockSystem
    // 11 CoreDamageSystem
    // 12 AddResourcesForBlockDestructionSystem
    // 13 AddExperienceForBlockDestructionSystem
    // 14 TryAddResourceToBufferSystems
    // 15 PlayDestroyBlockVfxSystem
    // 16 AddFuelForBlockDestroySystem
    // 17 DestroyBlockSystem
    // 18 AddCoinsForMovingSystem
    // 19 ConsumeFuelWhenMovingSystem
    // 20 ChangeFuelValueSystem
    // 21 CheckCoreDestroyedSystem
    // 22 CheckEmptyFuelSystem
    // 23 CheckMaxCapacitySystem
    // 24 ApplyResourceLevelBufferOnLevelCompleteSystem
    // 25 ApplyCoinsLevelBufferOnLevelCompleteSystem
    // 26 FreezePlayerOnLevelCompleteSystem
    // 27 DestroyOrbsOnLevelCompleteSystem
    // 28 DestroyRocketsOnLevelCompleteSystem
    // 29 DestroyLaserRayOnLevelCompleteSystem
    // 30 PlayVibrationSystem
    // 31 ApplyFinishLevelActionsSystem
}

}  // namespace Ecs
