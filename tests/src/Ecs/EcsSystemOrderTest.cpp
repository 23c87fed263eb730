/*
 * Pins down which systems a run's three groups hold and in what order. A scene is initialised for
 * real, the names are read back from its groups, the two helper systems of the test bootstrap are
 * filtered out, and the rest is compared with the lists below. The comparison covers whole
 * vectors, so a missing, added, renamed or swapped system fails the test. A deliberate change to a
 * group's set-up therefore needs the same change here, at the same position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/Ecs/ProbedBootstrap.h"

namespace {

using RunWorldTest::BootstrapScene;

// One row per system of the design's lists, in their contractual order.
const std::vector<std::string> kTickOrder = {
    // Initialisation list.
    {"SetupInputSystem"},
    {"PlanetCreateSystem"},
    {"PlayerCreateSystem"},
    {"CreateJoystickSystem"},
    {"MotherShipCreateSystem"},
    {"LevelBordersCreateSystem"},
    {"CameraCreateSystem"},
    {"UiCameraCreateSystem"},
    {"CreatePlanetEffectsSystem"},
    {"SetupEcsOpenedTalentsInitSystem"},
    {"SetupEcsActiveModulesInitSystem"},
    {"InitPlayerDamageSystem"},
    {"InitPlayerDamageLevelSystem"},
    {"InitTotalPlayerFuelSystem"},
    {"InitMultiplyFuelSystem"},
    {"InitFuelForBlockDestroySystem"},
    {"InitPlayerCapacitySystem"},
    {"InitMultiplyCapacitySystem"},
    {"InitPlayerRotationSpeedSystem"},
    {"InitPlayerSpeedSpaceSystem"},
    {"InitPlayerSpeedPlanetSystem"},
    {"InitGravitySystem"},
    {"InitKnockbackDecreasingSystem"},
    {"InitTotalMovingConsumeDecreaseSystem"},
    {"InitTotalDrillConsumeDecreaseSystem"},
    {"InitAnnouncerIntervalSystem"},
    {"InitPlayerDroneLevelSystem"},
    {"InitAddResourcesMultiplySystem"},
    {"InitAddCoinPerResource"},
    {"InitAddCoinPerDistanceSystem"},
    {"SetupPlayerDroneLevelSystem"},
    {"ReplaceDrillSystem"},
    {"ReplaceTrailSystem"},
    {"SetupOrbsSystem"},
    {"SetupRocketsSystem"},
    {"SetupLaserRaySystem"},
    {"StartLevelInitSystem"},
    {"CustomPlayTimeSystem"},
    {"IncreaseActiveModulesSessionSystem"},
    // Per-frame list.
    {"CalculatePlayerDistanceToTheCoreSystem"},
    {"DisableInputSystem"},
    {"EnableInputSystem"},
    {"ShipDepartureSystem"},
    {"ShowHUDSystem"},
    {"DeviceInputSystem"},
    {"UpdateFuelBarViewSystem"},
    {"UpdateDroneCapacityWidgetSystem"},
    {"ProcessCooldownSystem"},
    {"SkipCooldownTimeSystem"},
    {"ProcessKnockBackLastTimeSystem"},
    {"CooldownPlayerFreezeMovementSystem"},
    {"CameraBaseShakeSystem"},
    {"CameraDrillShakeSystem"},
    {"FollowGameCameraSystem"},
    {"CreateRocketsSystem"},
    {"MoveRocketsSystem"},
    {"CreateOrbsSystem"},
    {"RotateOrbsSystem"},
    {"CreateLaserRaySystem"},
    {"PlayerIdleInCoreTutorialSystem"},
    {"PlayerReachPlanetInTutorialDetectionSystem"},
    {"PlayerIdleAnimationSystem"},
    {"IncreaseActiveModulesPlaytime"},
};

// This group has no initialisation part. Its order matters as much as that of the longer lists:
// swapping the two names would fail the test.
const std::vector<std::string> kFixedOrder = {
    {"ChangePlayerInPlanetRadiusTagSystem"},
    {"PlayerMovementSystem"},
};

// Position carries meaning in this list: a system sees what the systems above it did in the same
// frame, and its own changes reach those above it only in the next frame. The entry for destroying
// a block, for example, stands below those that add resources, experience and fuel for it.
const std::vector<std::string> kLateOrder = {
    {"CalculateDamageFromPlayerHitSystem"},
    {"CalculateDamageFromModuleHitSystem"},
    {"CalculateKnockbackSystem"},
    {"ApplyKnockBackSystem"},
    {"PlayDamageBlockVfxSystem"},
    {"BouncePlayerOnDamageSystem"},
    {"ConsumeFuelWhenBlockDrillingSystem"},
    {"ConsumeFuelWhenCoreDrillingSystem"},
    {"AddResourcesForBlockDamageSystem"},
    {"DamageBlockSystem"},
    {"CoreDamageSystem"},
    {"AddResourcesForBlockDestructionSystem"},
    {"AddExperienceForBlockDestructionSystem"},
    {"TryAddResourceToBufferSystems"},
    {"PlayDestroyBlockVfxSystem"},
    {"AddFuelForBlockDestroySystem"},
    {"DestroyBlockSystem"},
    {"AddCoinsForMovingSystem"},
    {"ConsumeFuelWhenMovingSystem"},
    {"ChangeFuelValueSystem"},
    {"CheckCoreDestroyedSystem"},
    {"CheckEmptyFuelSystem"},
    {"CheckMaxCapacitySystem"},
    {"ApplyResourceLevelBufferOnLevelCompleteSystem"},
    {"ApplyCoinsLevelBufferOnLevelCompleteSystem"},
    {"SaveProgressOnLevelCompleteSystem"},
    {"FreezePlayerOnLevelCompleteSystem"},
    {"DestroyOrbsOnLevelCompleteSystem"},
    {"DestroyRocketsOnLevelCompleteSystem"},
    {"DestroyLaserRayOnLevelCompleteSystem"},
    {"PlayVibrationSystem"},
    {"ApplyFinishLevelActionsSystem"},
};

// The group's systems without the test bootstrap's own stand-in and probe.
std::vector<std::string> GameSystems(const ecs::SystemGroup& group) {
    // Keeps the group's own order and copies the names. For the fixed group the input ends with
    // Probe, so the result is just the two names of kFixedOrder. A game system that happened to be
    // called Probe or ShipStandIn would be dropped as well.
    std::vector<std::string> names;
    for (auto& name : group.SystemNames())
        if (name != "ShipStandIn" && name != "Probe") names.push_back(name);
    return names;
}

TEST(EcsSystemOrder, EachGroupHoldsTheRunsSystemsInTheirContractualOrder) {
    BootstrapScene scene;
    scene.bootstrap.Initialize();
    // Without a completed initialisation the groups below might be null or half filled, so the
    // test ends here instead of dereferencing them.
    ASSERT_TRUE(scene.bootstrap.IsInitialized());
    // The update group holds the initialisation list and the per-frame list together, which is why
    // kTickOrder joins the two.
    EXPECT_EQ(GameSystems(*scene.bootstrap.TickSystems()), kTickOrder);
    EXPECT_EQ(GameSystems(*scene.bootstrap.FixedTickSystems()), kFixedOrder);
    EXPECT_EQ(GameSystems(*scene.bootstrap.LateTickSystems()), kLateOrder);
}

}  // namespace
