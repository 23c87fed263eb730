/*
 * Generates one large aspect class from two macro tables: the component table of MainAspectTable.h
 * and the iterator table below. Each table takes a macro and applies it to every row, so the same
 * rows yield the fields here, the constructor's initialisers in MainAspect.cpp and the template
 * declarations at the end. Fields and initialisers therefore cannot drift apart, and a new
 * iterator needs only a new row. A new component needs a row in the component table and an
 * instantiation of its pool. The order of rows matters, because it becomes the order in which
 * fields are built and registered with the aspect.
 */
#pragma once

#include "platform/ecs/Aspect.h"
#include "platform/ecs/Iterator.h"
#include "platform/ecs/PoolRef.h"

#include "Ecs/MainAspectTable.h"

/// Every iterator of the run world, once: X(Name, ecs::Inc<...>[, ecs::Exc<...>]) is the
/// field `ecs::It<ecs::Inc<...>, ecs::Exc<...>> Name` of MainAspect. Order is declaration order.
#define DRILL_MAIN_ASPECT_ITERATORS(X)                                                                                 \
    X(PlayerIt, ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent>)                                      \
    X(AnnouncerIt, ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::AnnouncerInterval>)    \
    X(PlayerWithSpeedIt, ecs::Inc<Components::PlayerViewComponent, Components::PlayerRotationSpeed,                    \
                                  Components::PlayerSpeedPlanet, Components::PlayerSpeedSpace, Components::Ready>)     \
    X(PlayerDamageLevelIt,                                                                                             \
      ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::PlayerDamageLevel>)                 \
    X(PlayerWithDamagesIt, ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::PlayerDamage>) \
    X(PlayerWithFreezeMovementIt,                                                                                      \
      ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::PlayerFreezeMovement>)              \
    X(PlayerWithDisableCenterRequestIt,                                                                                \
      ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::DisablePlayerCenterRequest>)        \
    X(PlayerAddDamageRequestIt, ecs::Inc<Components::PlayerAddDamageRequest>)                                          \
    X(PlayerMultiplyDamageIt, ecs::Inc<Components::PlayerMultiplyDamage>)                                              \
    X(PlayerAddDamageLevelRequestIt, ecs::Inc<Components::PlayerAddDamageLevelRequest>)                                \
    X(PlayerAddRotationSpeedRequestIt, ecs::Inc<Components::PlayerAddRotationSpeedRequest>)                            \
    X(PlayerAddSpeedSpaceRequestIt, ecs::Inc<Components::PlayerAddSpeedSpaceRequest>)                                  \
    X(PlayerAddSpeedPlanetRequestIt, ecs::Inc<Components::PlayerAddSpeedPlanetRequest>)                                \
    X(PlayerAddAnnouncerRequestIt, ecs::Inc<Components::AddAnnouncerIntervalRequest>)                                  \
    X(AddDroneLevelRequestIt, ecs::Inc<Components::AddDroneLevelRequest>)                                              \
    X(DroneCapacityIt, ecs::Inc<Components::DroneCapacityComponent>)                                                   \
    X(DroneCapacityWidgetIt, ecs::Inc<Components::DroneCapacityWidgetReference>)                                       \
    X(PlayerAddCapacityRequestIt, ecs::Inc<Components::PlayerAddCapacityRequest>)                                      \
    X(MultiplyCapacityRequestIt, ecs::Inc<Components::MultiplyCapacityRequest>)                                        \
    X(DisableInputRequestIt, ecs::Inc<Components::DisableInputRequest>)                                                \
    X(EnableInputRequestIt, ecs::Inc<Components::EnableInputRequest>)                                                  \
    X(GravityIt, ecs::Inc<Components::Gravity>, ecs::Exc<Components::NoGravity>)                                       \
    X(NoGravityIt, ecs::Inc<Components::NoGravity>)                                                                    \
    X(GravityAddRequestIt, ecs::Inc<Components::GravityAddRequest>)                                                    \
    X(GameCameraIt, ecs::Inc<Components::GameCameraComponent>)                                                         \
    X(BaseShakeCameraRequestIt, ecs::Inc<Components::BaseShakeCameraRequest>)                                          \
    X(BaseDrillShakeCameraRequestIt, ecs::Inc<Components::BaseDrillShakeCameraRequest>)                                \
    X(CompleteLevelRequestIt, ecs::Inc<Components::CompleteLevelRequest>)                                              \
    X(LevelCompletedIt, ecs::Inc<Components::LevelState, Components::LevelCompletedComponent>,                         \
      ecs::Exc<Components::LevelInProgressComponent>)                                                                  \
    X(LevelInProgressIt, ecs::Inc<Components::LevelState, Components::LevelInProgressComponent>,                       \
      ecs::Exc<Components::LevelCompletedComponent>)                                                                   \
    X(ApplyResourceBufferRequestIt, ecs::Inc<Components::ApplyResourceBufferRequest>)                                  \
    X(ApplyCoinsBufferRequestIt, ecs::Inc<Components::ApplyCoinsBufferRequest>)                                        \
    X(TryAddResourceWithCapacityIt, ecs::Inc<Components::TryAddResourceUsingCapacity>)                                 \
    X(AddResourcesMultiplyIt, ecs::Inc<Components::AddResourcesMultiply>)                                              \
    X(AddResourcesMultiplyRequestIt, ecs::Inc<Components::AddResourcesMultiplyRequest>)                                \
    X(AddCoinPerResourceIt, ecs::Inc<Components::AddCoinPerResource>)                                                  \
    X(AddCoinPerResourceRequestIt, ecs::Inc<Components::AddCoinPerResourceRequest>)                                    \
    X(AddCoinPerDistanceRequestIt, ecs::Inc<Components::AddCoinPerDistanceRequest>)                                    \
    X(AddCoinPerDistanceIt, ecs::Inc<Components::AddCoinPerDistance>)                                                  \
    X(MovementEnabledIt, ecs::Inc<Components::Movement, Components::EnableInput>, ecs::Exc<Components::DisableInput>)  \
    X(MovementIt, ecs::Inc<Components::Movement>)                                                                      \
    X(JoystickIt, ecs::Inc<Components::JoystickViewReference>)                                                         \
    X(PlanetIt, ecs::Inc<Components::PlanetViewComponent>)                                                             \
    X(BlockIdIt, ecs::Inc<Components::BlockId, Components::BlockReference>)                                            \
    X(HitBlockByPlayerIt, ecs::Inc<Components::HitByPlayer, Components::BlockReference>)                               \
    X(HitBlockByModuleIt, ecs::Inc<Components::HitByModule, Components::BlockReference>)                               \
    X(BlockDamageIt,                                                                                                   \
      ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,                           \
               Components::BlockDurabilityLevel>,                                                                      \
      ecs::Exc<Components::CoreTag>)                                                                                   \
    X(BlockDamageWithKnockBackIt,                                                                                      \
      ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,                           \
               Components::BlockDurabilityLevel, Components::NeedKnockbackRequest>)                                    \
    X(HotBlockDamageIt, ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,         \
                                 Components::BlockDurabilityLevel, Components::HotBlock>)                              \
    X(ColdBlockDamageIt, ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,        \
                                  Components::BlockDurabilityLevel, Components::ColdBlock>)                            \
    X(LiquidBlockDamageIt, ecs::Inc<Components::BlockId, Components::BlockReference, Components::DamageComponent,      \
                                    Components::BlockDurabilityLevel, Components::LiquidBlock>)                        \
    X(InstantBreakModuleIt, ecs::Inc<Components::InstantBreakModule>)                                                  \
    X(CoreDamageIt,                                                                                                    \
      ecs::Inc<Components::BlockId, Components::CoreTag, Components::CoreStage, Components::BlockReference,            \
               Components::DamageComponent, Components::BlockDurabilityLevel>)                                         \
    X(CoreIt, ecs::Inc<Components::BlockId, Components::CoreTag, Components::BlockReference>)                          \
    X(PlayerNotIdleIt, ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent>,                               \
      ecs::Exc<Components::PlayerIdle>)                                                                                \
    X(PlayerIdleIt, ecs::Inc<Components::PlayerTag, Components::PlayerViewComponent, Components::PlayerIdle>)          \
    X(MotherShipIt, ecs::Inc<Components::MotherShipTag, Components::MotherShipViewComponent>)                          \
    X(ShipDepartureIt, ecs::Inc<Components::ShipDeparture>, ecs::Exc<Components::InProgress>)                          \
    X(ShipDepartureProgressIt, ecs::Inc<Components::ShipDeparture, Components::InProgress>)                            \
    X(CooldownIt, ecs::Inc<Components::CooldownComponent>)                                                             \
    X(CooldownSkipIt, ecs::Inc<Components::CooldownComponent, Components::SkipCooldownTimeEvent>)                      \
    X(FuelIt, ecs::Inc<Components::FuelComponent>)                                                                     \
    X(AddFuelRequestIt, ecs::Inc<Components::AddFuelRequest>)                                                          \
    X(FuelBarIt, ecs::Inc<Components::FuelBarReference>)                                                               \
    X(FuelChangeIt, ecs::Inc<Components::FuelComponent, Components::FuelChangeComponent>)                              \
    X(PlayerMovementConsumeFuelIt,                                                                                     \
      ecs::Inc<Components::PlayerTag, Components::PlayerFramePathComponent, Components::FuelComponent,                 \
               Components::FuelMovingConsumeDecrease>,                                                                 \
      ecs::Exc<Components::NoFuelConsumption>)                                                                         \
    X(PlayerMovementPathIt, ecs::Inc<Components::PlayerTag, Components::PlayerFramePathComponent>)                     \
    X(AddFuelMovingConsumeDecreaseRequestIt, ecs::Inc<Components::AddFuelMovingConsumeDecreaseRequest>)                \
    X(PlayerDrillingIt,                                                                                                \
      ecs::Inc<Components::PlayerViewComponent, Components::PlayerDamageLevel, Components::FuelDrillConsumeDecrease>)  \
    X(AddFuelDrillConsumeDecreaseRequestIt, ecs::Inc<Components::AddFuelDrillConsumeDecreaseRequest>)                  \
    X(MultiplyFuelRequestIt, ecs::Inc<Components::MultiplyFuelRequest>)                                                \
    X(AddFuelForBlockDestroyIt, ecs::Inc<Components::AddFuelForBlockDestroy>)                                          \
    X(AddFuelForBlockDestroyRequestIt, ecs::Inc<Components::AddFuelForBlockDestroyRequest>)                            \
    X(BlockWithDestroyRequestIt, ecs::Inc<Components::BlockId, Components::BlockReference, Components::HealthOwner,    \
                                          Components::DestroyBlockRequest>)                                            \
    X(KnockBackIt,                                                                                                     \
      ecs::Inc<Components::KnockBackComponent, Components::PlayerViewComponent, Components::KnockbackDecreasing>)      \
    X(LastKnockBackTimerIt, ecs::Inc<Components::LastKnockBackTimer>)                                                  \
    X(AddKnockbackDecreasingRequestIt, ecs::Inc<Components::AddKnockbackDecreasingRequest>)                            \
    X(PlayVibrationsIt, ecs::Inc<Components::PlayVibrationRequest>)                                                    \
    X(ReplaceDrillIt, ecs::Inc<Components::ReplaceDrill>)                                                              \
    X(ReplaceBlocksVfxIt, ecs::Inc<Components::ReplaceBlocksVfx>)                                                      \
    X(ReplaceTrailIt, ecs::Inc<Components::ReplaceTrail>)                                                              \
    X(AddOrbIt, ecs::Inc<Components::AddOrb>)                                                                          \
    X(AddOrbSpeedIt, ecs::Inc<Components::AddOrbSpeed>)                                                                \
    X(AddOrbSpawnPeriodIt, ecs::Inc<Components::AddOrbSpawnPeriod>)                                                    \
    X(AddOrbRadiusIt, ecs::Inc<Components::AddOrbRadius>)                                                              \
    X(AddOrbDamageMultipleBlocksCountIt, ecs::Inc<Components::AddOrbDamageMultipleBlocksCount>)                        \
    X(OrbParametersContainerIt, ecs::Inc<Components::OrbParametersContainer, Components::OrbCount,                     \
                                         Components::OrbSpeed, Components::OrbRadius, Components::OrbSpawnPeriod>)     \
    X(OrbsIt, ecs::Inc<Components::OrbViewReference>)                                                                  \
    X(SpawnOrbRequestIt, ecs::Inc<Components::SpawnOrbRequest>, ecs::Exc<Components::CooldownComponent>)               \
    X(AddRocketDamageMultipleBlocksCountIt, ecs::Inc<Components::AddRocketDamageMultipleBlocksCount>)                  \
    X(AddRocketDetectRadiusIt, ecs::Inc<Components::AddRocketDetectRadius>)                                            \
    X(AddRocketExplosionRadiusIt, ecs::Inc<Components::AddRocketExplosionRadius>)                                      \
    X(AddRocketsCountIt, ecs::Inc<Components::AddRocketsCount>)                                                        \
    X(AddRocketSpawnPeriodIt, ecs::Inc<Components::AddRocketSpawnPeriod>)                                              \
    X(AddRocketSpeedIt, ecs::Inc<Components::AddRocketSpeed>)                                                          \
    X(RocketsParametersContainerIt,                                                                                    \
      ecs::Inc<Components::RocketParametersContainer, Components::RocketCount,                                         \
               Components::RocketDamageMultipleBlocksCount, Components::RocketDetectRadius,                            \
               Components::RocketExplosionRadius, Components::RocketSpawnPeriod, Components::RocketSpeed>)             \
    X(RocketsIt, ecs::Inc<Components::RocketViewReference>)                                                            \
    X(SpawnRocketRequestIt, ecs::Inc<Components::SpawnRocketRequest>, ecs::Exc<Components::CooldownComponent>)         \
    X(AddLaserRayLengthIt, ecs::Inc<Components::AddLaserRayLength>)                                                    \
    X(AddLaserRayWidthIt, ecs::Inc<Components::AddLaserRayWidth>)                                                      \
    X(AddLaserRaySpawnPeriodIt, ecs::Inc<Components::AddLaserRaySpawnPeriod>)                                          \
    X(LaserRayParametersContainerIt, ecs::Inc<Components::LaserRayParametersContainer, Components::LaserRayLength,     \
                                              Components::LaserRayWidth, Components::LaserRaySpawnPeriod>)             \
    X(LaserRayIt, ecs::Inc<Components::LaserRayViewReference>)                                                         \
    X(SpawnLaserRayRequestIt, ecs::Inc<Components::SpawnLaserRayRequest>, ecs::Exc<Components::CooldownComponent>)     \
    X(CoreGameplayTutorialStep1It,                                                                                     \
      ecs::Inc<Components::CoreGameplayTutorialStep1, Components::CoreGameplayTutorialConfigLink>)                     \
    X(PlayerIdleInCoreGameplayTutorialIt,                                                                              \
      ecs::Inc<Components::PlayerIdleInCoreGameplayTutorial, Components::CoreGameplayTutorialConfigLink>,              \
      ecs::Exc<Components::CooldownComponent>)                                                                         \
    X(PlayerReachedPlanetInCoreGameplayTutorialIt, ecs::Inc<Components::PlayerReachedPlanetInCoreGameplayTutorial>)    \
    X(PauseCooldownIt, ecs::Inc<Components::PauseCooldown>)                                                            \
    X(ShowHUDIt, ecs::Inc<Components::ShowHUD, Components::Duration>)                                                  \
    X(NoHUDIt, ecs::Inc<Components::NoHUD>)

namespace Ecs {

/// The one aspect of the run world: a pool per component type and the iterators
/// through which systems select entities. Attaching it to a world binds them all.
///
/// The components are only declared here: a file includes the component headers of
/// the pools it uses. The fields have no initialisers in the class and the pools are
/// compiled once, in MainAspectPools*.cpp, so that naming the aspect costs little.
///
/// Code in namespaces Game::X must spell this `::Ecs::MainAspect`: there `Ecs`
/// names the feature's own Game::X::Ecs.
class MainAspect final : public ecs::Aspect {
public:
    // Defined in MainAspect.cpp, where both tables expand into the initialiser list: the row for
    // FuelIt becomes `, FuelIt { *this }`. Each field receives the aspect while it is still under
    // construction, which works because the ecs::Aspect base is built before any field. Members
    // are built in the order of their declaration, whatever the initialiser list says, so the
    // field order below decides the order of registration. Every field has to be initialised
    // there, as the class gives none of them a default.
    MainAspect();
    // Defaulted in MainAspect.cpp rather than here, so the code that destroys the many pools and
    // iterators is generated in one place, after MainAspectComponents.h is included, and not in
    // each file that includes this header. Fields go in reverse order of declaration: the
    // iterators first, then the pools they select from, then the base.
    ~MainAspect() override;

// A row with Feature Fuel and Type FuelComponent becomes a public field of type
// ecs::PoolRef<::Game::Fuel::Ecs::Components::FuelComponent>, named by the third column. The
// leading :: starts the lookup at the global namespace, so no nested namespace called Game or Ecs
// can capture the name. Pool names and iterator names share this one class, so a name used twice
// in either table, or once in both, fails to compile.
#define DRILL_POOL_FIELD(Feature, Type, Pool) ecs::PoolRef<::Game::Feature::Ecs::Components::Type> Pool;
    // All pools are declared before the first iterator, so they are registered by the time the
    // iterators are built; keep the two expansions in this order. The iterator macro is variadic
    // because the preprocessor splits ecs::Inc<A, B> at its comma, and __VA_ARGS__ joins the
    // pieces again. Rows that exclude each other's component never share an entity: one with both
    // LevelInProgressComponent and LevelCompletedComponent is in neither LevelInProgressIt nor
    // LevelCompletedIt. BlockDamageIt excludes CoreTag while CoreDamageIt requires it, but the
    // knockback, hot, cold and liquid rows do not exclude it, so a core block can match those.
    DRILL_MAIN_ASPECT_COMPONENTS(DRILL_POOL_FIELD)
#undef DRILL_POOL_FIELD

#define DRILL_ITERATOR_FIELD(Name, ...) ecs::It<__VA_ARGS__> Name;
    DRILL_MAIN_ASPECT_ITERATORS(DRILL_ITERATOR_FIELD)
#undef DRILL_ITERATOR_FIELD
};

}  // namespace Ecs

// Each pool is instantiated once, by the MainAspectPools file of its part of the table.
#define DRILL_DECLARE_POOL(Feature, Type, Pool) \
    extern template class ecs::PoolRef<::Game::Feature::Ecs::Components::Type>;
// The extern declarations stop each including file from instantiating the pools' non-inline
// members itself. Every row therefore needs exactly one matching definition in the program, made
// with DRILL_INSTANTIATE_POOL: without it the link fails on undefined symbols, and a second one
// breaks the one-definition rule. That macro is not used here and stays defined for the files that
// instantiate the pools, while the declaring macro is dropped at once. The expansion stands
// outside namespace Ecs because an explicit instantiation has to appear in a namespace that
// encloses its template, and ecs::PoolRef does not live in Ecs.
DRILL_MAIN_ASPECT_COMPONENTS(DRILL_DECLARE_POOL)
#undef DRILL_DECLARE_POOL
#define DRILL_INSTANTIATE_POOL(Feature, Type, Pool) template class ecs::PoolRef<::Game::Feature::Ecs::Components::Type>;
