#pragma once

#include "platform/ecs/Aspect.h"
#include "platform/ecs/Iterator.h"
#include "platform/ecs/PoolRef.h"

#include "Ecs/MainAspectTable.h"

namespace Ecs {

/// The one aspect of the run world: a pool per component type and the iterators
/// through which systems select entities. Attaching it to a world binds them all.
///
/// Code in namespaces Game::X must spell this `::Ecs::MainAspect`: there `Ecs`
/// names the feature's own Game::X::Ecs.
class MainAspect final : public ecs::Aspect {
public:
    MainAspect() = default;

#define DRILL_POOL_FIELD(Feature, Type, Pool) ecs::PoolRef<::Game::Feature::Ecs::Components::Type> Pool{*this};
    DRILL_MAIN_ASPECT_COMPONENTS(DRILL_POOL_FIELD)
#undef DRILL_POOL_FIELD

    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent>> PlayerIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::AnnouncerInterval>>
        AnnouncerIt{*this};
    ecs::It<ecs::Inc<Components::PlayerViewComponent, Components::PlayerRotationSpeed, Components::PlayerSpeedPlanet,
                     Components::PlayerSpeedSpace, Components::Ready>>
        PlayerWithSpeedIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::PlayerDamageLevel>>
        PlayerDamageLevelIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::PlayerDamage>>
        PlayerWithDamagesIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::PlayerFreezeMovement>>
        PlayerWithFreezeMovementIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::DisablePlayerCenterRequest>>
        PlayerWithDisableCenterRequestIt{*this};
    ecs::It<ecs::Inc<Components::PlayerAddDamageRequest>> PlayerAddDamageRequestIt{*this};
    ecs::It<ecs::Inc<Components::PlayerMultiplyDamage>> PlayerMultiplyDamageIt{*this};
    ecs::It<ecs::Inc<Components::PlayerAddDamageLevelRequest>> PlayerAddDamageLevelRequestIt{*this};
    ecs::It<ecs::Inc<Components::PlayerAddRotationSpeedRequest>> PlayerAddRotationSpeedRequestIt{*this};
    ecs::It<ecs::Inc<Components::PlayerAddSpeedSpaceRequest>> PlayerAddSpeedSpaceRequestIt{*this};
    ecs::It<ecs::Inc<Components::PlayerAddSpeedPlanetRequest>> PlayerAddSpeedPlanetRequestIt{*this};
    ecs::It<ecs::Inc<Components::AddAnnouncerIntervalRequest>> PlayerAddAnnouncerRequestIt{*this};
    ecs::It<ecs::Inc<Components::AddDroneLevelRequest>> AddDroneLevelRequestIt{*this};
    ecs::It<ecs::Inc<Components::DroneCapacityComponent>> DroneCapacityIt{*this};
    ecs::It<ecs::Inc<Components::DroneCapacityWidgetReference>> DroneCapacityWidgetIt{*this};
    ecs::It<ecs::Inc<Components::PlayerAddCapacityRequest>> PlayerAddCapacityRequestIt{*this};
    ecs::It<ecs::Inc<Components::MultiplyCapacityRequest>> MultiplyCapacityRequestIt{*this};
    ecs::It<ecs::Inc<Components::DisableInputRequest>> DisableInputRequestIt{*this};
    ecs::It<ecs::Inc<Components::EnableInputRequest>> EnableInputRequestIt{*this};
    ecs::It<ecs::Inc<Components::Gravity>, ecs::Exc<Components::NoGravity>> GravityIt{*this};
    ecs::It<ecs::Inc<Components::NoGravity>> NoGravityIt{*this};
    ecs::It<ecs::Inc<Components::GravityAddRequest>> GravityAddRequestIt{*this};
    ecs::It<ecs::Inc<Components::GameCameraComponent>> GameCameraIt{*this};
    ecs::It<ecs::Inc<Components::BaseShakeCameraRequest>> BaseShakeCameraRequestIt{*this};
    ecs::It<ecs::Inc<Components::BaseDrillShakeCameraRequest>> BaseDrillShakeCameraRequestIt{*this};
    ecs::It<ecs::Inc<Components::CompleteLevelRequest>> CompleteLevelRequestIt{*this};
    ecs::It<ecs::Inc<Components::LevelState, Components::LevelCompletedComponent>,
            ecs::Exc<Components::LevelInProgressComponent>>
        LevelCompletedIt{*this};
    ecs::It<ecs::Inc<Components::LevelState, Components::LevelInProgressComponent>,
            ecs::Exc<Components::LevelCompletedComponent>>
        LevelInProgressIt{*this};
    ecs::It<ecs::Inc<Components::ApplyResourceBufferRequest>> ApplyResourceBufferRequestIt{*this};
    ecs::It<ecs::Inc<Components::ApplyCoinsBufferRequest>> ApplyCoinsBufferRequestIt{*this};
    ecs::It<ecs::Inc<Components::TryAddResourceUsingCapacity>> TryAddResourceWithCapacityIt{*this};
    ecs::It<ecs::Inc<Components::AddResourcesMultiply>> AddResourcesMultiplyIt{*this};
    ecs::It<ecs::Inc<Components::AddResourcesMultiplyRequest>> AddResourcesMultiplyRequestIt{*this};
    ecs::It<ecs::Inc<Components::AddCoinPerResource>> AddCoinPerResourceIt{*this};
    ecs::It<ecs::Inc<Components::AddCoinPerResourceRequest>> AddCoinPerResourceRequestIt{*this};
    ecs::It<ecs::Inc<Components::AddCoinPerDistanceRequest>> AddCoinPerDistanceRequestIt{*this};
    ecs::It<ecs::Inc<Components::AddCoinPerDistance>> AddCoinPerDistanceIt{*this};
    ecs::It<ecs::Inc<Components::Movement, Components::EnableInput>, ecs::Exc<Components::DisableInput>>
        MovementEnabledIt{*this};
    ecs::It<ecs::Inc<Components::Movement>> MovementIt{*this};
    ecs::It<ecs::Inc<Components::JoystickViewReference>> JoystickIt{*this};
    ecs::It<ecs::Inc<Components::PlanetViewComponent>> PlanetIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::BlockReference>> BlockIdIt{*this};
    ecs::It<ecs::Inc<Components::HitByPlayer, Components::BlockReference>> HitBlockByPlayerIt{*this};
    ecs::It<ecs::Inc<Components::HitByModule, Components::BlockReference>> HitBlockByModuleIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,
                     Components::BlockDurabilityLevel>,
            ecs::Exc<Components::CoreTag>>
        BlockDamageIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,
                     Components::BlockDurabilityLevel, Components::NeedKnockbackRequest>>
        BlockDamageWithKnockBackIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,
                     Components::BlockDurabilityLevel, Components::HotBlock>>
        HotBlockDamageIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,
                     Components::BlockDurabilityLevel, Components::ColdBlock>>
        ColdBlockDamageIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,
                     Components::BlockDurabilityLevel, Components::LiquidBlock>>
        LiquidBlockDamageIt{*this};
    ecs::It<ecs::Inc<Components::InstantBreakModule>> InstantBreakModuleIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::CoreTag, Components::CoreStage, Components::BlockReference,
                     Components::DamageComponent, Components::BlockDurabilityLevel>>
        CoreDamageIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::CoreTag, Components::BlockReference>> CoreIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent>, ecs::Exc<Components::PlayerIdle>>
        PlayerNotIdleIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::PlayerIdle>> PlayerIdleIt{
        *this};
    ecs::It<ecs::Inc<Components::MotherShipTag, Components::MotherShipViewComponent>> MotherShipIt{*this};
    ecs::It<ecs::Inc<Components::ShipDeparture>, ecs::Exc<Components::InProgress>> ShipDepartureIt{*this};
    ecs::It<ecs::Inc<Components::ShipDeparture, Components::InProgress>> ShipDepartureProgressIt{*this};
    ecs::It<ecs::Inc<Components::CooldownComponent>> CooldownIt{*this};
    ecs::It<ecs::Inc<Components::CooldownComponent, Components::SkipCooldownTimeEvent>> CooldownSkipIt{*this};
    ecs::It<ecs::Inc<Components::FuelComponent>> FuelIt{*this};
    ecs::It<ecs::Inc<Components::AddFuelRequest>> AddFuelRequestIt{*this};
    ecs::It<ecs::Inc<Components::FuelBarReference>> FuelBarIt{*this};
    ecs::It<ecs::Inc<Components::FuelComponent, Components::FuelChangeComponent>> FuelChangeIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerFramePathComponent, Components::FuelComponent,
                     Components::FuelMovingConsumeDecrease>,
            ecs::Exc<Components::NoFuelConsumption>>
        PlayerMovementConsumeFuelIt{*this};
    ecs::It<ecs::Inc<Components::PlayerTag, Components::PlayerFramePathComponent>> PlayerMovementPathIt{*this};
    ecs::It<ecs::Inc<Components::AddFuelMovingConsumeDecreaseRequest>> AddFuelMovingConsumeDecreaseRequestIt{*this};
    ecs::It<
        ecs::Inc<Components::PlayerViewComponent, Components::PlayerDamageLevel, Components::FuelDrillConsumeDecrease>>
        PlayerDrillingIt{*this};
    ecs::It<ecs::Inc<Components::AddFuelDrillConsumeDecreaseRequest>> AddFuelDrillConsumeDecreaseRequestIt{*this};
    ecs::It<ecs::Inc<Components::MultiplyFuelRequest>> MultiplyFuelRequestIt{*this};
    ecs::It<ecs::Inc<Components::AddFuelForBlockDestroy>> AddFuelForBlockDestroyIt{*this};
    ecs::It<ecs::Inc<Components::AddFuelForBlockDestroyRequest>> AddFuelForBlockDestroyRequestIt{*this};
    ecs::It<ecs::Inc<Components::BlockId, Components::BlockReference, Components::HealthOwner,
                     Components::DestroyBlockRequest>>
        BlockWithDestroyRequestIt{*this};
    ecs::It<ecs::Inc<Components::KnockBackComponent, Components::PlayerViewComponent, Components::KnockbackDecreasing>>
        KnockBackIt{*this};
    ecs::It<ecs::Inc<Components::LastKnockBackTimer>> LastKnockBackTimerIt{*this};
    ecs::It<ecs::Inc<Components::AddKnockbackDecreasingRequest>> AddKnockbackDecreasingRequestIt{*this};
    ecs::It<ecs::Inc<Components::PlayVibrationRequest>> PlayVibrationsIt{*this};
    ecs::It<ecs::Inc<Components::ReplaceDrill>> ReplaceDrillIt{*this};
    ecs::It<ecs::Inc<Components::ReplaceBlocksVfx>> ReplaceBlocksVfxIt{*this};
    ecs::It<ecs::Inc<Components::ReplaceTrail>> ReplaceTrailIt{*this};
    ecs::It<ecs::Inc<Components::AddOrb>> AddOrbIt{*this};
    ecs::It<ecs::Inc<Components::AddOrbSpeed>> AddOrbSpeedIt{*this};
    ecs::It<ecs::Inc<Components::AddOrbSpawnPeriod>> AddOrbSpawnPeriodIt{*this};
    ecs::It<ecs::Inc<Components::AddOrbRadius>> AddOrbRadiusIt{*this};
    ecs::It<ecs::Inc<Components::AddOrbDamageMultipleBlocksCount>> AddOrbDamageMultipleBlocksCountIt{*this};
    ecs::It<ecs::Inc<Components::OrbParametersContainer, Components::OrbCount, Components::OrbSpeed,
                     Components::OrbRadius, Components::OrbSpawnPeriod>>
        OrbParametersContainerIt{*this};
    ecs::It<ecs::Inc<Components::OrbViewReference>> OrbsIt{*this};
    ecs::It<ecs::Inc<Components::SpawnOrbRequest>, ecs::Exc<Components::CooldownComponent>> SpawnOrbRequestIt{*this};
    ecs::It<ecs::Inc<Components::AddRocketDamageMultipleBlocksCount>> AddRocketDamageMultipleBlocksCountIt{*this};
    ecs::It<ecs::Inc<Components::AddRocketDetectRadius>> AddRocketDetectRadiusIt{*this};
    ecs::It<ecs::Inc<Components::AddRocketExplosionRadius>> AddRocketExplosionRadiusIt{*this};
    ecs::It<ecs::Inc<Components::AddRocketsCount>> AddRocketsCountIt{*this};
    ecs::It<ecs::Inc<Components::AddRocketSpawnPeriod>> AddRocketSpawnPeriodIt{*this};
    ecs::It<ecs::Inc<Components::AddRocketSpeed>> AddRocketSpeedIt{*this};
    ecs::It<ecs::Inc<Components::RocketParametersContainer, Components::RocketCount,
                     Components::RocketDamageMultipleBlocksCount, Components::RocketDetectRadius,
                     Components::RocketExplosionRadius, Components::RocketSpawnPeriod>>
        RocketsParametersContainerIt{*this};
    ecs::It<ecs::Inc<Components::RocketViewReference>> RocketsIt{*this};
    ecs::It<ecs::Inc<Components::SpawnRocketRequest>, ecs::Exc<Components::CooldownComponent>> SpawnRocketRequestIt{
        *this};
    ecs::It<ecs::Inc<Components::AddLaserRayLength>> AddLaserRayLengthIt{*this};
    ecs::It<ecs::Inc<Components::AddLaserRayWidth>> AddLaserRayWidthIt{*this};
    ecs::It<ecs::Inc<Components::AddLaserRaySpawnPeriod>> AddLaserRaySpawnPeriodIt{*this};
    ecs::It<ecs::Inc<Components::LaserRayParametersContainer, Components::LaserRayLength, Components::LaserRayWidth,
                     Components::LaserRaySpawnPeriod>>
        LaserRayParametersContainerIt{*this};
    ecs::It<ecs::Inc<Components::LaserRayViewReference>> LaserRayIt{*this};
    ecs::It<ecs::Inc<Components::SpawnLaserRayRequest>, ecs::Exc<Components::CooldownComponent>> SpawnLaserRayRequestIt{
        *this};
    ecs::It<ecs::Inc<Components::CoreGameplayTutorialStep1, Components::CoreGameplayTutorialConfigLink>>
        CoreGameplayTutorialStep1It{*this};
    ecs::It<ecs::Inc<Components::PlayerIdleInCoreGameplayTutorial, Components::CoreGameplayTutorialConfigLink>,
            ecs::Exc<Components::CooldownComponent>>
        PlayerIdleInCoreGameplayTutorialIt{*this};
    ecs::It<ecs::Inc<Components::PlayerReachedPlanetInCoreGameplayTutorial>>
        PlayerReachedPlanetInCoreGameplayTutorialIt{*this};
    ecs::It<ecs::Inc<Components::PauseCooldown>> PauseCooldownIt{*this};
    ecs::It<ecs::Inc<Components::ShowHUD, Components::Duration>> ShowHUDIt{*this};
    ecs::It<ecs::Inc<Components::NoHUD>> NoHUDIt{*this};
};

}  // namespace Ecs
