#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Input/Ecs/Components/DisableInputRequest.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/Vibrations/Ecs/Components/PlayVibrationRequest.h"
#include "Game/Vibrations/Ecs/Systems/PlayVibrationSystem.h"
#include "Game/Vibrations/VibrationType.h"
#include "tests/src/Game/Core/CoreTestWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using CoreTests::CoreTestWorld;

// The stages whose animation was triggered, from the engine log, in order.
std::vector<int> TriggeredStages(const Tests::LogCapture& log) {
    // Whatever follows this prefix is parsed as the stage number. The text has to match the
    // engine's log line exactly; if that wording changes, the list simply comes back empty.
    const std::string prefix = "engine: Trigger animation for stage ";
    std::vector<int> stages;
    for (const std::string& line : log.Lines())
        if (line.rfind(prefix, 0) == 0) stages.push_back(std::stoi(line.substr(prefix.size())));
    return stages;
}

TEST(CoreDamage, OneHitFromFullHealthPicksTheCoveringOrTheNearestStage) {
    struct Case {
        float damage;
        int stage;
        const char* why;
    };
    // Health 64: stage 0 covers 0.75..1, stage 1 0.25..0.5, stage 2 0..0.125.
    for (const Case& c : {Case{8, 0, "0.875 is inside stage 0"}, Case{24, 1, "0.625 is halfway: the later stage"},
                          Case{28, 1, "0.5625 is nearer stage 1"}, Case{44, 1, "0.3125 is inside stage 1"},
                          Case{52, 2, "0.1875 is halfway: the later stage"}, Case{64, 2, "exactly 0"},
                          Case{80, 2, "below 0, nearest to stage 2"}}) {
        // A fresh world for every row makes each hit the first one. The damage is turned into the
        // share of health left: 64 - 24 = 40, and 40 / 64 = 0.625, which is 0.125 away from both
        // stage 0 and stage 1, so the later stage wins.
        CoreTestWorld w;
        Tests::LogCapture log;
        w.Hit(c.damage);
        EXPECT_FLOAT_EQ(w.Health(), CoreTestWorld::CoreHealth - c.damage) << c.why << ": not clamped";
        EXPECT_EQ(w.CurrentStage(), c.stage) << c.why;
        // The core starts at stage -1, so even a hit that lands in stage 0 counts as a change and
        // triggers its animation.
        EXPECT_EQ(TriggeredStages(log), std::vector<int>{c.stage}) << c.why;
        ASSERT_EQ(w.coreView.damages.size(), 1u);
        // The fraction is not clamped either: 80 damage gives (64 - 80) / 64 = -0.25.
        EXPECT_FLOAT_EQ(w.coreView.damages[0].first,
                        (CoreTestWorld::CoreHealth - c.damage) / CoreTestWorld::CoreHealth);
        EXPECT_EQ(w.coreView.damages[0].second, 0) << "the core's own view always gets stage 0";
        EXPECT_FALSE(w.Aspect().Damage.Has(w.core));
    }
}

TEST(CoreDamage, TheStageAnimationPlaysOnlyWhenTheStageChanges) {
    struct Case {
        const char* name;
        std::vector<float> hits;
        std::vector<int> triggered;
        float scale;  // stages compound: half the size at each animation
    };
    for (const Case& c : {
             Case{"stage by stage", {8, 4, 16, 4, 24}, {0, 1, 2}, 0.125f},
             Case{"one big hit skips the stages it jumps over", {56}, {2}, 0.5f},
             Case{"hits within one stage shake only", {4, 4, 4}, {0}, 0.5f},
         }) {
        // In the first row health goes 56, 52, 36, 32, 8, so the fractions are 0.875, 0.8125,
        // 0.5625, 0.5 and 0.125 and the stages 0, 0, 1, 1, 2. Three animations halve the size
        // three times, down to 0.125. In the second row 8 / 64 lands straight in stage 2 and the
        // size is halved once, as skipped stages do not shrink the core.
        CoreTestWorld w;
        Tests::LogCapture log;
        for (const float damage : c.hits) {
            // Both values are read before the hit, because Hit() changes the stage and starts its
            // tweens right away.
            const std::size_t before = w.loop.Tweens().ActiveCount();
            const int stageBefore = w.CurrentStage();
            w.Hit(damage);
            if (w.CurrentStage() == stageBefore)
                EXPECT_EQ(w.loop.Tweens().ActiveCount(), before + 1) << c.name << ": a normal shake joins the others";
            else
                EXPECT_EQ(w.loop.Tweens().ActiveCount(), 2u)
                    << c.name << ": earlier tweens stop, scale and shake start";
            w.loop.Step(40);  // each animation runs to its end before the next hit
        }
        EXPECT_EQ(TriggeredStages(log), c.triggered) << c.name;
        EXPECT_NEAR(w.corePart->PartTransform()->LocalScale().x, c.scale, 1e-4f) << c.name;
        EXPECT_EQ(w.loop.Tweens().ActiveCount(), 0u) << c.name;
    }
}

TEST(CoreDamage, WithoutStagesEveryHitShakesAndNothingElse) {
    // The empty list replaces the default stages, so there is no window to choose from and the
    // stage stays at -1. No frames are stepped between the hits, which is why all three shakes are
    // still active at the end.
    CoreTestWorld w(std::vector<Game::Blocks::Configs::CoreStage>{});
    Tests::LogCapture log;
    for (int i = 0; i < 3; ++i) w.Hit(4);
    EXPECT_EQ(w.CurrentStage(), -1);
    EXPECT_TRUE(TriggeredStages(log).empty());
    EXPECT_EQ(w.loop.Tweens().ActiveCount(), 3u) << "shakes of consecutive hits overlap";
}

TEST(CoreDamage, NoLevelInProgressLeavesTheCoreAlone) {
    CoreTestWorld w;
    // The level entity still carries the in-progress component from the world's constructor; the
    // completed component beside it is enough to make the damage system skip the core. A hit of 64
    // would otherwise destroy it, and here even the Damage component stays.
    w.Aspect().LevelCompleted.Add(w.level);
    w.Hit(64);
    EXPECT_FLOAT_EQ(w.Health(), CoreTestWorld::CoreHealth);
    EXPECT_TRUE(w.Aspect().Damage.Has(w.core));
    EXPECT_TRUE(w.Aspect().PlayVibrationsIt.Empty());
    EXPECT_FALSE(w.controller->IsCoreStartExplosion());
}

TEST(CoreDamage, EachDamagingFrameAsksForOneVibrationAndTheLastStopsTheRun) {
    CoreTestWorld w;
    w.Hit(10);
    ASSERT_EQ(w.Aspect().PlayVibrationsIt.Count(), 1u);
    const auto damage = w.Aspect().VibrationRequest.Get(*w.Aspect().PlayVibrationsIt.First());
    EXPECT_EQ(damage.type, Game::Vibrations::VibrationType::Damage);
    EXPECT_FALSE(w.controller->IsCoreStartExplosion());
    // Clears the first hit's request, so the count of 1 after the next hit covers that hit alone.
    for (const ecs::Entity e : w.Aspect().PlayVibrationsIt) w.Aspect().VibrationRequest.Remove(e);

    // 10 + 54 uses up all 64 health, so zero itself already counts as destroyed.
    w.Hit(54);  // exactly 0 left
    ASSERT_EQ(w.Aspect().PlayVibrationsIt.Count(), 1u);
    const auto destroy = w.Aspect().VibrationRequest.Get(*w.Aspect().PlayVibrationsIt.First());
    EXPECT_EQ(destroy.type, Game::Vibrations::VibrationType::Destroy);
    EXPECT_EQ(destroy.cfg, w.coreConfig->vibrationConfig);
    EXPECT_TRUE(w.controller->IsCoreStartExplosion()) << "the flow starts in the same frame";
    EXPECT_TRUE(w.Aspect().DisableInputRequest.Has(w.input));
    EXPECT_EQ(w.shipView->RigidBody().Type(), engine::BodyType2D::Static);
    EXPECT_FALSE(w.Aspect().PauseCooldownIt.Empty());
    EXPECT_FALSE(w.corePart->Collider().Enabled()) << "no further hit reaches the core";
    EXPECT_FALSE(w.DestructionRequested()) << "the entity goes only when the flow ends";
}

TEST(CoreDamage, EveryHitIsFeltWithTheCoresVibrationConfig) {
    struct Case {
        float damage;
        Game::Vibrations::VibrationType type;
        const char* why;
    };
    for (const Case& c : {Case{10, Game::Vibrations::VibrationType::Damage, "the core survives"},
                          Case{64, Game::Vibrations::VibrationType::Destroy, "the core is destroyed"}}) {
        CoreTestWorld w;
        w.Hit(c.damage);
        ASSERT_EQ(w.Aspect().PlayVibrationsIt.Count(), 1u) << c.why;
        const auto& request = w.Aspect().VibrationRequest.Get(*w.Aspect().PlayVibrationsIt.First());
        EXPECT_EQ(request.type, c.type) << c.why;
        EXPECT_EQ(request.cfg, w.coreConfig->vibrationConfig) << c.why;
        // Carries the request through the real wrapper to the recording haptics, which shows that
        // the config it holds is enough for one vibration to be played.
        Game::Vibrations::Ecs::Systems::PlayVibrationSystem(w.Aspect(), w.vibration).Run();
        EXPECT_EQ(w.haptics->plays, 1) << c.why << ": the wrapper drops a request without a config";
    }
}

// Frames until `done`, from now.
template <class F>
int FramesUntil(CoreTestWorld& w, F done, int limit = 900) {
    return w.loop.StepUntil(done, limit);
}

TEST(CoreDestructionFlow, PlaysTheFlashThenTheFlightThenAsksForTheCoresDestruction) {
    struct Case {
        bool planetCompleted;
        int totalFrames;
    };
    // Shrink 0.2 s, flash delay 0.1 s, fade-in 1.5 s, hold 0.3 s, fade-out 2 s and 0.2 s,
    // then on a first completion the flight of 1.7 s.
    for (const Case& c : {Case{false, 360}, Case{true, 258}}) {
        // At 60 frames per second the flash part takes 0.2 + 0.1 + 1.5 + 0.3 + 2 + 0.2 = 4.3 s, or
        // 258 frames. A first completion adds 1.7 s, or 102 frames, which makes 360.
        CoreTestWorld w;
        if (c.planetCompleted) w.profile->AddCompletedPlanet("planet_1");
        w.Hit(100);
        const int prepared = FramesUntil(w, [&] { return w.flash->FlashImage()->Enabled(); });
        EXPECT_NEAR(prepared, 12, 2) << "after the shrink";
        EXPECT_NEAR(w.corePart->PartTransform()->LocalScale().x, 0.05f, 1e-3f);
        EXPECT_EQ(w.haptics->plays, 1) << "one destroy haptic when the flash starts";
        EXPECT_FLOAT_EQ(w.Alpha(), 0.f);
        EXPECT_TRUE(w.flash->FlashScreenMaterial()->HasProperty("_AspectRatio"));
        EXPECT_TRUE(w.flash->FlashScreenMaterial()->HasProperty("_Center"));

        // The frame counts are running totals from the hit: 12 for the shrink, 6 for the delay and
        // 90 for the fade-in. The small margin allows for rounding in the tweened value.
        const int full = prepared + FramesUntil(w, [&] { return w.Alpha() >= 1.f - 1e-4f; });
        EXPECT_NEAR(full, 12 + 6 + 90, 3);
        EXPECT_NEAR(w.Radius(), 2.5f, 1e-3f);
        // The first fade-out stops at an alpha of 0.2 after 18 frames of hold and 120 of fading;
        // the last 0.2 s takes it down to 0.
        const int dimmed = full + FramesUntil(w, [&] { return w.Alpha() <= 0.2f + 1e-4f; });
        EXPECT_NEAR(dimmed, 108 + 18 + 120, 3);
        EXPECT_FALSE(w.DestructionRequested());

        bool flightShown = false;
        // The flight is sampled inside the condition, on every check, because it is hidden again
        // by the time destruction is requested and a look afterwards would miss it.
        const int total = dimmed + FramesUntil(w, [&] {
                              flightShown = flightShown || w.FlightShown();
                              return w.DestructionRequested();
                          });
        EXPECT_NEAR(total, c.totalFrames, 4) << c.planetCompleted;
        EXPECT_EQ(flightShown, !c.planetCompleted);
        EXPECT_FALSE(w.FlightShown()) << "hidden again";
        EXPECT_FLOAT_EQ(w.Alpha(), 0.f);
        EXPECT_TRUE(w.flash->FlashImage()->Enabled()) << "the flash stays on, invisible";
    }
}

TEST(CoreDestructionFlow, EndsQuietlyWhenTheSceneEndsFirst) {
    // In the shrink, waiting for the flash, in the fade-in, in the flight.
    for (const int endAt : {5, 15, 60, 300}) {
        CoreTestWorld w;
        Tests::LogCapture log;
        w.Hit(100);
        w.loop.Step(endAt);
        // The world's destructor calls Dispose() once more, so a second call has to be harmless.
        w.controller->Dispose();  // the run scene's token
        bool flightShown = false;
        // 600 frames are more than the 360 of a full flow, so anything that was going to continue
        // would have shown up by then.
        for (int i = 0; i < 600; ++i) {
            w.loop.Step();
            // For 300 the flight is already on screen when the scene ends, as it starts near frame
            // 258, so visibility is checked just for the earlier stops.
            flightShown = flightShown || (endAt < 258 && w.FlightShown());
        }
        EXPECT_FALSE(w.DestructionRequested()) << endAt;
        EXPECT_FALSE(flightShown) << endAt << ": nothing new starts";
        for (const std::string& line : log.Lines())
            EXPECT_EQ(line.find("Core destruction"), std::string::npos) << endAt << ": " << line;
    }
}

TEST(CoreDestructionFlow, AMissingHudStillEndsTheRun) {
    CoreTestWorld w;
    Tests::LogCapture log;
    // Replaces the flash effect that the constructor registered; the flying-resource effect stays
    // registered.
    w.mediator->SetEffectReference(nullptr);
    w.Hit(100);
    EXPECT_LT(FramesUntil(w, [&] { return w.DestructionRequested(); }), 30)
        << "the ship is stopped already: without the destruction the run could never end";
    // The flow has to report the failure in the log as well as go on to request the destruction.
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("Core destruction failed") != std::string::npos;
    }));
}

}  // namespace
