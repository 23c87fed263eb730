/*
 * Runs interface tweens on a runner that the fixture owns and advances by hand, so tween time is
 * separate from the frames of the world. The fixture makes this runner the current one before a
 * test starts a tween and withdraws it afterwards. Step is needed only where the world itself has
 * to act, such as freeing a destroyed object.
 */
#include "UiFixture.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

using namespace engine::ui;

class UiTweensTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        tween::TweenRunner::SetCurrent(&_runner);
    }
    void TearDown() override {
        // Withdrawn before the world goes and before the fixture is destroyed, because the current
        // runner is a member of this object.
        tween::TweenRunner::SetCurrent(nullptr);
        UiTest::TearDown();
    }
    void Run(float seconds) {
        // Advances in ticks of 0.05 s; rounding in the sum can add one tick, so callers should not
        // rely on an exact end time.
        for (float t = 0; t < seconds; t += 0.05f) _runner.Tick(0.05f, 0.05f);
    }
    tween::TweenRunner _runner;
};

TEST_F(UiTweensTest, UiValuesReachTheirEnds) {
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Bar", canvas->GetGameObject(), {0, 0}, {100, 20});
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0);
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    auto* rect = image->GetRectTransform();
    UiTweens::FillAmount(image, 0.33f, 1.f);
    UiTweens::AnchorPos(rect, {50, -20}, 0.5f);
    UiTweens::SizeDelta(rect, {200, 40}, 0.5f);
    UiTweens::Fade(group, 0.f, 0.3f);
    UiTweens::Fade(image, 0.5f, 0.3f);
    // The longest tween lasts 1 s, so 1.2 s finishes them all with some ticks to spare.
    Run(1.2f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.33f);
    // Compared exactly: the last tick has to set the end value itself, not a value close to it.
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{50, -20}));
    EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{200, 40}));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    // Fading an image changes its alpha only and leaves the colour channels alone.
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.f);
}

TEST_F(UiTweensTest, DestroyingTheObjectKillsItsTweenSilently) {
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Bar", canvas->GetGameObject(), {0, 0}, {100, 20});
    bool called = false;
    auto t = UiTweens::ColorTo(image, engine::Color::Red(), 1.f);
    t.OnComplete([&] { called = true; });
    t.OnKill([&] { called = true; });
    // Stops at about a fifth of the tween's second, so the object is destroyed while the tween is
    // still running.
    Run(0.2f);
    engine::Object::Destroy(image->GetGameObject());
    Step();  // frees it
    // Runs well past the planned end: a tween that had survived would complete here and set the
    // flag.
    Run(2.f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.IsActive());
}
