/*
 * Checks the scale factor a canvas gets from the screen size and the layout that follows from it.
 * The table tests call the static ScaleForScreen alone and need no scene. The fixture tests put a
 * CanvasScaler on a canvas, step, and check that size in units times the factor gives pixels
 * again.
 */
#include "UiFixture.h"

using engine::Vector2;
using engine::ui::CanvasScaler;
using engine::ui::ScreenMatchMode;

// Match 0 takes the width ratio, 1 the height ratio, and 0.5 the geometric mean of both, hence the
// square roots. At 540x960 both ratios are 0.5, so the match value has no influence.
TEST(CanvasScalerTable, ScaleFactorForPhoneAndTabletScreens) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1.f},
        {{1080, 1920}, 1, 1.f},
        {{1080, 2340}, 0, 1.f},
        {{1080, 2340}, 1, 2340.f / 1920.f},
        {{1080, 2340}, 0.5f, std::sqrt(2340.f / 1920.f)},
        {{1536, 2048}, 0, 1536.f / 1080.f},
        {{1536, 2048}, 1, 2048.f / 1920.f},
        {{1536, 2048}, 0.5f, std::sqrt(1536.f / 1080.f * 2048.f / 1920.f)},
        {{540, 960}, 0.3f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleForScreen(c.screen, {1080, 1920}, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    // Expand takes the smaller ratio (1.067 by height) and Shrink the larger (1.422 by width); the
    // match value of 0 plays no part in Expand, as it would give 1.422.
    EXPECT_NEAR(CanvasScaler::ScaleForScreen({1536, 2048}, {1080, 1920}, 0, ScreenMatchMode::Expand), 2048.f / 1920.f,
                1e-4f);
    EXPECT_NEAR(CanvasScaler::ScaleForScreen({1536, 2048}, {1080, 1920}, 0, ScreenMatchMode::Shrink), 1536.f / 1080.f,
                1e-4f);
}

TEST(CanvasScalerTable, DegenerateSizesGiveOne) {
    // Zero, negative and NaN sizes must give exactly 1, because the factor is later used as a
    // divisor.
    for (Vector2 screen : {Vector2{0, 0}, Vector2{0, 1920}, Vector2{-5, 100}, Vector2{NAN, 10}})
        EXPECT_EQ(CanvasScaler::ScaleForScreen(screen, {1080, 1920}, 0.5f), 1.f);
    EXPECT_EQ(CanvasScaler::ScaleForScreen({1080, 1920}, {0, 0}, 0.5f), 1.f);
}

TEST_F(UiTest, RootCanvasCoversTheScreenInReferenceUnits) {
    engine::Screen::SetSize(1080, 2340);
    auto* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(1);
    Step();
    const float s = 2340.f / 1920.f;
    EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
    const auto size = engine::ui::RectTransform::Of(canvas->GetGameObject())->Size();
    // The factor is 1.21875, so the 1080 px width is about 886 units while the height stays at
    // 1920.
    EXPECT_NEAR(size.x, 1080 / s, 1e-2f);
    EXPECT_NEAR(size.y, 1920, 1e-2f);
    // A full-width child spans the whole screen in pixels.
    auto* bar = MakeRect("Bar", canvas->GetGameObject(), {0, 0}, {0, 100});
    auto* rt = engine::ui::RectTransform::Of(bar);
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    // The width comes from the anchors alone, as the size delta is 0. It is read without another
    // Step(), so the rectangle must be up to date right after the setters.
    EXPECT_NEAR(rt->ScreenRect().width, 1080, 1e-2f);
    EXPECT_NEAR(rt->ScreenRect().height, 100 * s, 1e-2f);
}

TEST_F(UiTest, ZeroScaleFactorNeverDividesByZero) {
    auto* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(engine::ui::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(0);
    MakeImage("Img", canvas->GetGameObject(), {0, 0}, {100, 100});
    Step();
    // A configured factor of 0 is replaced by 1, which keeps the canvas size finite and the image
    // hittable.
    EXPECT_EQ(canvas->ScaleFactor(), 1.f);
    const auto size = engine::ui::RectTransform::Of(canvas->GetGameObject())->Size();
    EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
    EXPECT_EQ(engine::ui::EventSystem::RaycastAll({540, 960}).size(), 1u);
}
