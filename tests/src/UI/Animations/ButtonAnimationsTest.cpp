/*
 * Exercises three button animations and the settings asset that feeds them. Components are built
 * on a widget test world, started by a pointer call, by Play or by being added, and then advanced
 * with Run so the scale can be read at known times. Punch tests share a config made in code, which
 * keeps the expected scales independent of the shipped asset. Destroying an object or component
 * needs a following Step before its tween is checked.
 */
#include "UI/Animations/AnimationSettingsConfig.h"
#include "UI/Animations/BounceButton.h"
#include "UI/Animations/ClickAnimationComponent.h"
#include "UI/Animations/PunchButtonComponent.h"

#include "tests/src/UI/UiWidgetTest.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"
#include "platform/ui/Button.h"

#include <cmath>

namespace {

using namespace UI::Animations;
using engine::Vector3;

float ScaleX(engine::Component* c) { return c->GetTransform()->LocalScale().x; }

class ButtonAnimationsTest : public Tests::UiWidgetTest {
protected:
    /// A punch that overshoots: the curve ends away from 1, so only the reset can land
    /// the scale on StartPosition.
    std::shared_ptr<AnimationSettingsConfig> Config() {
        auto config = std::make_shared<AnimationSettingsConfig>();
        config->SetDuration(0.3f);
        config->SetStartPosition({1, 1, 1});
        config->SetEndPosition({0.8f, 0.8f, 1});
        // The curve rises to 0.6 instead of 1, so without the reset a punch would end at 1 - 0.2 *
        // 0.6 = 0.88.
        config->SetCurve(tween::AnimationCurve::Linear(0, 0, 1, 0.6f));
        return config;
    }
    // The config is assigned after the component is added, so it must be in place before the first
    // Play or press.
    PunchButtonComponent* MakePunch(bool interactable) {
        auto* go = MakeRect("Punch");
        go->AddComponent<engine::ui::Button>()->SetInteractable(interactable);
        auto* punch = go->AddComponent<PunchButtonComponent>();
        punch->config = Config();
        return punch;
    }
    engine::ui::PointerEventData _press;
};

TEST_F(ButtonAnimationsTest, PunchPlaysOnPressByInteractableRules) {
    struct Case {
        const char* what;
        bool interactable;
        bool checkInteractable;
        bool onClick;
        bool plays;
    };
    // Only a button that is both not interactable and checked blocks the punch, apart from the
    // switch that turns the press animation off altogether.
    const Case cases[] = {
        {"interactable", true, true, true, true},
        {"not interactable, checked", false, true, true, false},
        {"not interactable, not checked", false, false, true, true},
        {"press animation off", true, true, false, false},
    };
    for (const Case& c : cases) {
        auto* punch = MakePunch(c.interactable);
        punch->checkInteractable = c.checkInteractable;
        punch->animationOnClickHandler = c.onClick;
        punch->OnPointerDown(_press);
        // A third of the 0.3 s punch gives a curve value of 0.2 and a scale of 0.96, so a playing
        // punch is clearly below 1 and not yet finished.
        Run(0.1f);
        EXPECT_EQ(punch->CurrentTween().IsActive(), c.plays) << c.what;
        EXPECT_EQ(ScaleX(punch) < 1.f, c.plays) << c.what;
        // Removes this case's button before the next one is built, so no earlier punch is still
        // running beside it.
        engine::Object::Destroy(punch->GetGameObject());
        Step();
    }
}

TEST_F(ButtonAnimationsTest, PunchAlwaysEndsOnStartPosition) {
    auto* punch = MakePunch(true);
    punch->Play();
    Run(0.15f);
    // Half of 0.3 s gives 0.3 on the curve, and 0.3 of the way from 1 to 0.8 is 0.94.
    EXPECT_NEAR(ScaleX(punch), 1.f - 0.2f * 0.3f, 1e-3) << "the curve's half-way value";
    Run(0.3f);
    EXPECT_FALSE(punch->CurrentTween().IsActive());
    EXPECT_EQ(punch->GetTransform()->LocalScale(), (Vector3{1, 1, 1})) << "completed";

    punch->Play();
    Run(0.1f);
    punch->Stop();
    EXPECT_EQ(punch->GetTransform()->LocalScale(), (Vector3{1, 1, 1})) << "stopped";

    // Sets a scale that no punch produces, to show that Play writes StartPosition at once and does
    // not animate from the current value.
    punch->GetTransform()->SetLocalScale({2, 2, 2});
    punch->Play();
    EXPECT_EQ(punch->GetTransform()->LocalScale(), (Vector3{1, 1, 1})) << "starts from StartPosition";
    Run(0.1f);
    punch->Play();  // a press during a punch restarts it
    EXPECT_EQ(punch->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
    // Longer than a whole punch, so the restarted one has finished and reset the scale.
    Run(0.5f);
    EXPECT_EQ(punch->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(ButtonAnimationsTest, PunchAnimatesTheOverrideOnlyWhenPresent) {
    auto* punch = MakePunch(true);
    auto* other = MakeRect("Icon")->GetTransform();
    punch->shouldOverrideTransform = true;
    // With the flag set but no override assigned, the component falls back to its own transform
    // instead of returning null.
    EXPECT_EQ(punch->Transform(), punch->GetTransform()) << "override asked for but missing";
    punch->overrideTransform = other;
    EXPECT_EQ(punch->Transform(), other);
    punch->Play();
    Run(0.1f);
    EXPECT_LT(other->LocalScale().x, 1.f);
    EXPECT_EQ(punch->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(ButtonAnimationsTest, PunchDiesWithItsObject) {
    auto* punch = MakePunch(true);
    punch->Play();
    Run(0.05f);
    engine::Object::Destroy(punch->GetGameObject());
    Step();
    // Runs past the punch's normal end; a tween that outlived its object would be writing to a
    // destroyed transform in this time.
    Run(0.5f);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(ButtonAnimationsTest, BounceBreathesForever) {
    auto* bounce = MakeRect("Bounce")->AddComponent<BounceButton>();
    ASSERT_TRUE(bounce->BounceAnimation().IsActive());
    for (int loop = 0; loop < 3; ++loop) {
        // One breath lasts 0.5 s in three equal parts: down to 0.9, up to 1.1 and back to 1.
        // Repeating it shows that the loop neither drifts nor stops.
        Run(0.5f / 3);
        EXPECT_NEAR(ScaleX(bounce), 0.9f, 1e-3) << "loop " << loop;
        Run(0.5f / 3);
        EXPECT_NEAR(ScaleX(bounce), 1.1f, 1e-3) << "loop " << loop;
        Run(0.5f / 3);
        EXPECT_NEAR(ScaleX(bounce), 1.0f, 1e-3) << "loop " << loop;
    }
    // Keeps its own tween handle, because the component it came from is about to be destroyed and
    // can't be asked afterwards.
    const tween::Tween animation = bounce->BounceAnimation();
    EXPECT_TRUE(animation.IsActive());
    engine::Object::Destroy(bounce);
    Step();
    EXPECT_FALSE(animation.IsActive());
}

TEST_F(ButtonAnimationsTest, SecondClickRestartsFromWhereTheFirstStopped) {
    auto* click = MakeRect("Click")->AddComponent<ClickAnimationComponent>();
    engine::ui::PointerEventData tap;
    click->OnPointerClick(tap);
    Run(0.05f);
    const float midway = ScaleX(click);
    EXPECT_LT(midway, 1.f);
    EXPECT_GT(midway, 0.9f);
    click->OnPointerClick(tap);
    EXPECT_FLOAT_EQ(ScaleX(click), midway) << "no jump to the end of the first squeeze";
    // The second click gets a full 0.1 s to squeeze down to 0.9, even though it begins partway
    // there. The next 0.2 s covers the return to 1.
    Run(0.1f);
    EXPECT_NEAR(ScaleX(click), 0.9f, 1e-3);
    Run(0.2f);
    EXPECT_NEAR(ScaleX(click), 1.f, 1e-3);
    // Zero also shows that the interrupted tween of the first click was not left running.
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(ButtonAnimationsTest, SettingsAssetLoadsAndBadValuesNameThemselves) {
    const auto shipped = AnimationSettingsConfig::Load();
    EXPECT_GT(shipped.Duration(), 0.f);
    EXPECT_FALSE(shipped.Curve().Empty());

    struct Case {
        const char* json;
        const char* pointer;
    };
    // Each row spoils one value, and the error must point at it. In the last row the pointer leads
    // through the array index to the missing key of the first curve key.
    const Case bad[] = {
        {R"({"Duration": -1, "StartPosition": [1,1,1], "EndPosition": [1,1,1], "Curve": []})", "/Duration"},
        {R"({"Duration": 0.2, "StartPosition": "big", "EndPosition": [1,1,1], "Curve": []})", "/StartPosition"},
        {R"({"Duration": 0.2, "StartPosition": [1,1,1], "EndPosition": [1,1,1], "Curve": [{"value": 1}]})",
         "/Curve/0/time"},
    };
    for (const Case& c : bad) {
        auto asset = engine::DataAsset::Parse("configs/ui/Bad.json", c.json);
        try {
            (void)AnimationSettingsConfig::FromAsset(asset);
            // Records a failure without leaving the test, so the remaining rows are still tried.
            ADD_FAILURE() << c.json;
        } catch (const engine::DataAssetError& e) {
            EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
        }
    }
}

}  // namespace
