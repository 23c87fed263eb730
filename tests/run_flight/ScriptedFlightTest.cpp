// The run benchmarks' drilling flight (a hundred visits of 300 frames, a finger steering the
// ship toward the core) on the first and the largest planet, and on the largest with a drill
// that breaks its blocks: the blocks destroyed, the damage per frame and the contacts stay
// within 5 % of the figures measured for the physics as it stands. A change to the physics
// that a player cannot tell keeps them there; one that moves them changed the drilling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "Game/Player/Ecs/Components/PlayerDamage.h"
#include "Game/Player/Ecs/Components/PlayerDamageLevel.h"
#include "bench/run/RunWorld.h"

namespace {

struct Figures {
    double blocksDestroyed = 0;
    double damagePerFrame = 0;
    double contactsPerFrame = 0;
};

// A drill of the largest planet's hardest level, four times as strong as the base one.
void FitDrill(RunBench::RunWorld& run) {
    Ecs::MainAspect* aspect = run.Aspect();
    ASSERT_NE(aspect, nullptr);
    for (const ecs::Entity ship : aspect->PlayerWithDamagesIt) {
        aspect->PlayerDamage.Get(ship).Value *= 4.f;
        if (aspect->PlayerDamageLevel.Has(ship)) aspect->PlayerDamageLevel.Get(ship).Level = 6;
    }
}

Figures Fly(const std::string& planet, bool fitDrill) {
    RunBench::RunWorld run(planet);
    EXPECT_TRUE(run.StepUntilSteering()) << planet;
    if (fitDrill) FitDrill(run);
    int64_t contacts = 0;
    auto counted = run.Physics().OnContactBegin([&](const engine::Contact2D&) { ++contacts; });
    const auto [blocksBefore, healthBefore] = run.Blocks();
    constexpr int kFrames = 100 * RunBench::kVisitFrames;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % RunBench::kVisitFrames == 0) run.StartVisit();
        run.Frame();
    }
    EXPECT_FALSE(run.Ended()) << planet;
    const auto [blocksAfter, healthAfter] = run.Blocks();
    return {static_cast<double>(blocksBefore - blocksAfter), (healthBefore - healthAfter) / kFrames,
            static_cast<double>(contacts) / kFrames};
}

void ExpectWithinFivePercent(double actual, double measured, const std::string& what) {
    EXPECT_LE(std::abs(actual - measured), 0.05 * std::abs(measured))
        << what << ": " << actual << ", measured " << measured;
}

TEST(ScriptedFlight, BlocksDamageAndContactsStayWithinFivePercentOfTheMeasuredFigures) {
    struct Case {
        std::string name, planet;
        bool fitDrill;
        Figures measured;
    };
    const Case cases[] = {
        {"p_1", RunBench::kFirstPlanet, false, {291, 0.50917, 0.02103}},
        // The base drill cannot break the largest planet's outer blocks: it is thrown off them.
        {"p_10", RunBench::kLargestPlanet, false, {0, 0.38917, 0.01563}},
        {"p_10, fit drill", RunBench::kLargestPlanet, true, {166, 2.22667, 0.02233}},
    };
    for (const Case& c : cases) {
        const Figures now = Fly(c.planet, c.fitDrill);
        ExpectWithinFivePercent(now.blocksDestroyed, c.measured.blocksDestroyed, c.name + " blocks destroyed");
        ExpectWithinFivePercent(now.damagePerFrame, c.measured.damagePerFrame, c.name + " damage per frame");
        ExpectWithinFivePercent(now.contactsPerFrame, c.measured.contactsPerFrame, c.name + " contacts per frame");
    }
}

}  // namespace
