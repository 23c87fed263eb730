/*
 * Keeps the run's component types in one macro table and expands it twice, first to declare the
 * structs and then to give them short aliases in Ecs::Components. The part macros only store rows;
 * nothing is generated until one is called with the name of a three-argument macro, as the pool
 * files do with DRILL_INSTANTIATE_POOL. DRILL_MAIN_ASPECT_COMPONENTS chains the parts in order, so
 * a row added to a part reaches both expansions here. The declaring pass has to come first, since
 * an alias cannot name an undeclared type. Code that reads a component's fields also needs its
 * definition.
 */
#pragma once

/// Every component of the run world, once: X(Feature, Type, Pool). The type is
/// Game::Feature::Ecs::Components::Type, the pool field of MainAspect is Pool, and the
/// type's short name is its name in authoring data ("type") and in debug entity names.
/// Order is declaration order, grouped by feature. DRILL_MAIN_ASPECT_COMPONENTS is the
/// whole table; it is cut in parts only so that the pools and the authoring readers,
/// heavy templates per type, compile in several files of moderate size.
#define DRILL_MAIN_ASPECT_COMPONENTS_PART1(X)                                \
    X(Common, InProgress, InProgress)                                        \
    X(Common, Complete, Complete)                                            \
    X(Common, Duration, Duration)                                            \
    X(Camera, GameCameraComponent, GameCamera)                               \
    X(Camera, UICamera, UiCamera)                                            \
    X(Camera, BaseShakeCameraRequest, BaseShakeCameraRequest)                \
    X(Camera, BaseDrillShakeCameraRequest, BaseDrillShakeCameraRequest)      \
    X(Camera, GameCameraTag, GameCameraTag)                                  \
    X(MotherShip, MotherShipTag, MotherShipTag)                              \
    X(MotherShip, MotherShipViewComponent, MotherShipView)                   \
    X(ShipDeparture, ShipDeparture, ShipDeparture)                           \
    X(ShipDeparture, ShipDepartureSettings, ShipDepartureSettings)           \
    X(ShipDeparture, ShipDepartureStartPosition, ShipDepartureStartPosition) \
    X(ShipDeparture, ShipDepartureEndPosition, ShipDepartureEndPosition)     \
    X(LevelCompletion, LevelState, LevelState)                               \
    X(LevelCompletion, LevelInProgressComponent, LevelInProgress)            \
    X(LevelCompletion, LevelCompletedComponent, LevelCompleted)              \
    X(LevelCompletion, CompleteLevelRequest, CompleteLevelRequest)           \
    X(Blocks, BlockReference, Block)                                         \
    X(Blocks, BlockId, BlockId)                                              \
    X(Blocks, BlockDurabilityLevel, BlockDurabilityLevel)                    \
    X(Blocks, CoreTag, CoreTag)                                              \
    X(Blocks, CoreStage, CoreStage)                                          \
    X(Blocks, HotBlock, HotBlock)                                            \
    X(Blocks, ColdBlock, ColdBlock)                                          \
    X(Blocks, LiquidBlock, LiquidBlock)                                      \
    X(Blocks, PlayerHotBlockAbility, PlayerHotBlockAbility)                  \
    X(Blocks, PlayerColdBlockAbility, PlayerColdBlockAbility)                \
    X(Blocks, PlayerLiquidBlockAbility, PlayerLiquidBlockAbility)

// The Type and Pool columns are separate names and can differ: the first row keeps
// PlayerViewComponent in the pool Player, so code writes aspect.Player.Get(entity).View, and Ready
// lives in ReadyPlayer. Pools are fields of one class, MainAspect, so a Pool name must be unique
// across the parts, not just within its feature. Renaming a Type also changes the name that
// authoring data must use; renaming a Pool does not. Rows carry no separators, so the macro passed
// as X has to emit its own semicolons or braces.
#define DRILL_MAIN_ASPECT_COMPONENTS_PART2(X)                                 \
    X(Player, PlayerViewComponent, Player)                                    \
    X(Player, PlayerTag, PlayerTag)                                           \
    X(Player, PlayerIdle, PlayerIdle)                                         \
    X(Player, PlayerFramePathComponent, PlayerFramePath)                      \
    X(Player, PlayerDamageLevel, PlayerDamageLevel)                           \
    X(Player, PlayerDamage, PlayerDamage)                                     \
    X(Player, PlayerMultiplyDamage, PlayerMultiplyDamage)                     \
    X(Player, PlayerInPlanetRadiusTag, PlayerInPlanetRadiusTag)               \
    X(Player, PlayerFreezeMovement, PlayerFreezeMovement)                     \
    X(Player, DisablePlayerCenterRequest, DisablePlayerCenterRequest)         \
    X(Player, PlayerAddDamageRequest, PlayerAddDamageRequest)                 \
    X(Player, PlayerAddDamageLevelRequest, PlayerAddDamageLevelRequest)       \
    X(Player, Ready, ReadyPlayer)                                             \
    X(Player, AnnouncerInterval, AnnouncerInterval)                           \
    X(Player, AddAnnouncerIntervalRequest, AddAnnouncerIntervalRequest)       \
    X(Player, AddDroneLevelRequest, AddDroneLevelRequest)                     \
    X(Player, DroneLevel, DroneLevel)                                         \
    X(Movement, PlayerRotationSpeed, PlayerRotationSpeed)                     \
    X(Movement, PlayerSpeedSpace, PlayerSpeedSpace)                           \
    X(Movement, PlayerSpeedPlanet, PlayerSpeedPlanet)                         \
    X(Movement, PlayerAddRotationSpeedRequest, PlayerAddRotationSpeedRequest) \
    X(Movement, PlayerAddSpeedSpaceRequest, PlayerAddSpeedSpaceRequest)       \
    X(Movement, PlayerAddSpeedPlanetRequest, PlayerAddSpeedPlanetRequest)     \
    X(Gravity, Gravity, Gravity)                                              \
    X(Gravity, NoGravity, NoGravity)                                          \
    X(Gravity, GravityAddRequest, GravityAddRequest)                          \
    X(DroneCapacity, DroneCapacityComponent, DroneCapacity)                   \
    X(DroneCapacity, DroneCapacityWidgetReference, DroneCapacityWidget)       \
    X(DroneCapacity, PlayerAddCapacityRequest, PlayerAddCapacityRequest)      \
    X(DroneCapacity, MultiplyCapacityRequest, MultiplyCapacityRequest)        \
    X(Cooldowns, CooldownComponent, Cooldown)                                 \
    X(Cooldowns, SkipCooldownTimeEvent, SkipCooldown)                         \
    X(Cooldowns, PauseCooldown, PauseCooldown)

// The Feature column is part of the C++ type and not just a heading: X(Damage, HitByPlayer,
// HitByPlayer) names Game::Damage::Ecs::Components::HitByPlayer. Moving a row to another feature
// therefore needs the struct's namespace moved as well; otherwise the table declares a second,
// undefined struct and the real one loses its row. Input spans two parts, with
// JoystickViewReference here and its other rows in the next. A row appended at the end needs a
// backslash on the row above it, or it falls outside the macro.
#define DRILL_MAIN_ASPECT_COMPONENTS_PART3(X)                                         \
    X(Damage, HitByPlayer, HitByPlayer)                                               \
    X(Damage, HitByModule, HitByModule)                                               \
    X(Damage, DamageComponent, Damage)                                                \
    X(Damage, DamageableComponent, Damageable)                                        \
    X(Damage, DestroyBlockRequest, DestroyBlockRequest)                               \
    X(Damage, InstantBreakModule, InstantBreakModule)                                 \
    X(Damage, NeedDrillGlowIncrease, NeedDrillGlowIncrease)                           \
    X(Knockback, KnockBackComponent, KnockBack)                                       \
    X(Knockback, LastKnockBackTimer, LastKnockBackTimer)                              \
    X(Knockback, AddKnockbackDecreasingRequest, AddKnockbackDecreasingRequest)        \
    X(Knockback, KnockbackDecreasing, KnockbackDecreasing)                            \
    X(Knockback, NeedKnockbackRequest, NeedKnockbackRequest)                          \
    X(Input, JoystickViewReference, Joystick)                                         \
    X(Health, HealthComponent, Health)                                                \
    X(Health, HealthOwner, HealthOwner)                                               \
    X(Fuel, FuelBarReference, FuelBar)                                                \
    X(Fuel, FuelComponent, Fuel)                                                      \
    X(Fuel, FuelChangeComponent, FuelChange)                                          \
    X(Fuel, AddFuelRequest, AddFuelRequest)                                           \
    X(Fuel, AddFuelMovingConsumeDecreaseRequest, AddFuelMovingConsumeDecreaseRequest) \
    X(Fuel, FuelMovingConsumeDecrease, FuelMovingConsumeDecrease)                     \
    X(Fuel, AddFuelDrillConsumeDecreaseRequest, AddFuelDrillConsumeDecreaseRequest)   \
    X(Fuel, FuelDrillConsumeDecrease, FuelDrillConsumeDecrease)                       \
    X(Fuel, MultiplyFuelRequest, MultiplyFuelRequest)                                 \
    X(Fuel, NoFuelConsumption, NoFuelConsumption)                                     \
    X(Fuel, AddFuelForBlockDestroy, AddFuelForBlockDestroy)                           \
    X(Fuel, AddFuelForBlockDestroyRequest, AddFuelForBlockDestroyRequest)

// Continued lines are joined before comments are removed, so a double-slash comment inside the
// list would swallow the rows that follow; notes on rows belong above the macro. Movement here is
// a type of the Input feature, Game::Input::Ecs::Components::Movement. The Movement feature of
// part two is a namespace, Game::Movement, and the two do not clash because they sit in different
// scopes. A request and the state it is named after are separate rows with separate pools:
// EcsUtils::DisableCoreInput adds DisableInputRequest and leaves the DisableInput pool alone.
#define DRILL_MAIN_ASPECT_COMPONENTS_PART4(X)                                 \
    X(Input, DisableInput, DisableInput)                                      \
    X(Input, DisableInputRequest, DisableInputRequest)                        \
    X(Input, EnableInput, EnableInput)                                        \
    X(Input, EnableInputRequest, EnableInputRequest)                          \
    X(Input, Movement, Movement)                                              \
    X(PlanetView, PlanetViewComponent, Planet)                                \
    X(Vibrations, PlayVibrationRequest, VibrationRequest)                     \
    X(Resources, ApplyResourceBufferRequest, ApplyResourceBufferRequest)      \
    X(Resources, ApplyCoinsBufferRequest, ApplyCoinsBufferRequest)            \
    X(Resources, TryAddResourceUsingCapacity, TryAddResourceUsingCapacity)    \
    X(Resources, AddResourcesMultiply, AddResourcesMultiply)                  \
    X(Resources, AddResourcesMultiplyRequest, AddResourcesMultiplyRequest)    \
    X(Resources, AddCoinPerResource, AddCoinPerResource)                      \
    X(Resources, AddCoinPerResourceRequest, AddCoinPerResourceRequest)        \
    X(Resources, AddCoinPerDistanceRequest, AddCoinPerDistanceRequest)        \
    X(Resources, AddCoinPerDistance, AddCoinPerDistance)                      \
    X(Looks, ReplaceDrill, ReplaceDrill)                                      \
    X(Looks, ReplaceBlocksVfx, ReplaceBlocksVfx)                              \
    X(Looks, ReplaceTrail, ReplaceTrail)                                      \
    X(Orbs, AddOrb, AddOrb)                                                   \
    X(Orbs, AddOrbSpeed, AddOrbSpeed)                                         \
    X(Orbs, AddOrbSpawnPeriod, AddOrbSpawnPeriod)                             \
    X(Orbs, AddOrbRadius, AddOrbRadius)                                       \
    X(Orbs, AddOrbDamageMultipleBlocksCount, AddOrbDamageMultipleBlocksCount) \
    X(Orbs, OrbParametersContainer, OrbParametersContainer)                   \
    X(Orbs, OrbViewReference, OrbViewReference)                               \
    X(Orbs, OrbCount, OrbCount)                                               \
    X(Orbs, OrbSpeed, OrbSpeed)                                               \
    X(Orbs, OrbRadius, OrbRadius)                                             \
    X(Orbs, OrbSpawnPeriod, OrbSpawnPeriod)                                   \
    X(Orbs, OrbDamageMultipleBlocksCount, OrbDamageMultipleBlocksCount)       \
    X(Orbs, SpawnOrbRequest, SpawnOrbRequest)

// Neither expansion in this header catches a row listed twice, because C++ accepts a repeated
// struct declaration and a repeated alias of the same type. The clash shows where the rows become
// fields of MainAspect. Two features sharing a Type name fail earlier: their structs would sit in
// separate namespaces, but the second alias in Ecs::Components would name a different type and not
// compile. RocketSpeed here and OrbSpeed in part four avoid that by carrying the feature in the
// name. A new part must be added to DRILL_MAIN_ASPECT_COMPONENTS and needs its pools instantiated,
// as MainAspectPools5.cpp does for this one.
#define DRILL_MAIN_ASPECT_COMPONENTS_PART5(X)                                                         \
    X(Rockets, AddRocketDamageMultipleBlocksCount, AddRocketDamageMultipleBlocksCount)                \
    X(Rockets, AddRocketDetectRadius, AddRocketDetectRadius)                                          \
    X(Rockets, AddRocketExplosionRadius, AddRocketExplosionRadius)                                    \
    X(Rockets, AddRocketsCount, AddRocketsCount)                                                      \
    X(Rockets, AddRocketSpawnPeriod, AddRocketSpawnPeriod)                                            \
    X(Rockets, AddRocketSpeed, AddRocketSpeed)                                                        \
    X(Rockets, RocketCount, RocketCount)                                                              \
    X(Rockets, RocketDamageMultipleBlocksCount, RocketDamageMultipleBlocksCount)                      \
    X(Rockets, RocketDetectRadius, RocketDetectRadius)                                                \
    X(Rockets, RocketExplosionRadius, RocketExplosionRadius)                                          \
    X(Rockets, RocketParametersContainer, RocketParametersContainer)                                  \
    X(Rockets, RocketSpawnPeriod, RocketSpawnPeriod)                                                  \
    X(Rockets, RocketSpeed, RocketSpeed)                                                              \
    X(Rockets, RocketViewReference, RocketViewReference)                                              \
    X(Rockets, SpawnRocketRequest, SpawnRocketRequest)                                                \
    X(LaserRay, LaserRayWidth, LaserRayWidth)                                                         \
    X(LaserRay, LaserRayLength, LaserRayLength)                                                       \
    X(LaserRay, LaserRaySpawnPeriod, LaserRaySpawnPeriod)                                             \
    X(LaserRay, LaserRayViewReference, LaserRayViewReference)                                         \
    X(LaserRay, LaserRayParametersContainer, LaserRayParametersContainer)                             \
    X(LaserRay, SpawnLaserRayRequest, SpawnLaserRayRequest)                                           \
    X(LaserRay, AddLaserRayLength, AddLaserRayLength)                                                 \
    X(LaserRay, AddLaserRayWidth, AddLaserRayWidth)                                                   \
    X(LaserRay, AddLaserRaySpawnPeriod, AddLaserRaySpawnPeriod)                                       \
    X(Tutorial, CoreGameplayTutorialConfigLink, CoreGameplayTutorialConfig)                           \
    X(Tutorial, CoreGameplayTutorialStep1, CoreGameplayTutorialStep1)                                 \
    X(Tutorial, PlayerReachedPlanetInCoreGameplayTutorial, PlayerReachedPlanetInCoreGameplayTutorial) \
    X(Tutorial, PlayerIdleInCoreGameplayTutorial, PlayerIdleInCoreGameplayTutorial)                   \
    X(Tutorial, DistanceToCore, DistanceToCore)                                                       \
    X(Hud, NoHUD, NoHUD)                                                                              \
    X(Hud, ShowHUD, ShowHUD)

// clang-format off
#define DRILL_MAIN_ASPECT_COMPONENTS(X)   \
    DRILL_MAIN_ASPECT_COMPONENTS_PART1(X) \
    DRILL_MAIN_ASPECT_COMPONENTS_PART2(X) \
    DRILL_MAIN_ASPECT_COMPONENTS_PART3(X) \
    DRILL_MAIN_ASPECT_COMPONENTS_PART4(X) \
    DRILL_MAIN_ASPECT_COMPONENTS_PART5(X)
// clang-format on

// The components are declared only; MainAspectComponents.h defines them all.
#define DRILL_DECLARE_COMPONENT(Feature, Type, Pool) \
    namespace Game::Feature::Ecs::Components {       \
    struct Type;                                     \
    }
// The list has to be expanded at file scope, because the macro opens a namespace for each row;
// inside Ecs::Components the same rows would declare other types, under Ecs::Components::Game. The
// row X(Cooldowns, SkipCooldownTimeEvent, SkipCooldown) declares struct SkipCooldownTimeEvent in
// Game::Cooldowns::Ecs::Components and ignores the Pool column. Rows of one feature simply reopen
// the same namespace. A component must be a plain struct or class of exactly that name, since an
// enum, alias or template would conflict with its declaration here. With declarations alone, a
// change to a component's fields does not touch files that include only this table.
DRILL_MAIN_ASPECT_COMPONENTS(DRILL_DECLARE_COMPONENT)
#undef DRILL_DECLARE_COMPONENT

namespace Ecs::Components {

// Short names of the run's components, so tables of iterators read like the design.
#define DRILL_COMPONENT_ALIAS(Feature, Type, Pool) using Type = ::Game::Feature::Ecs::Components::Type;
// X(Hud, NoHUD, NoHUD) becomes an alias NoHUD for ::Game::Hud::Ecs::Components::NoHUD. An alias is
// the same type and not a copy, so templates such as PoolRef treat both names alike. The leading
// colons start the lookup at global scope, so a namespace called Game inside Ecs could not capture
// it. Code inside a feature's namespace needs them too: within Game::Hud the name Ecs finds
// Game::Hud::Ecs first, so the short name is reached as ::Ecs::Components::NoHUD. An alias cannot
// be forward declared as a struct, so a file that wants the short names includes this header.
DRILL_MAIN_ASPECT_COMPONENTS(DRILL_COMPONENT_ALIAS)
#undef DRILL_COMPONENT_ALIAS

}  // namespace Ecs::Components
