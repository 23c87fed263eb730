/*
 * Renders with real OpenGL ES into an offscreen framebuffer, reads the pixels back and compares
 * chosen points with expected colours. Where no offscreen context can be made, the tests are
 * skipped rather than failed. One test draws the demo scene and probes its parts; the other draws
 * one camera into a texture and shows that texture through a second camera. Screen::SetSize, the
 * framebuffer and the size given to Render have to agree, or the probes land on the wrong pixels.
 */
#include "EngineFixture.h"

#include "platform/engine/EngineDemo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/backend/EglOffscreen.h"
#include "platform/engine/backend/GlRenderer.h"

#include <cstdlib>

namespace {

using namespace engine;

// One colour check at a world position. The tolerance applies to each channel separately and is
// wider where a gradient or an edge makes the exact value less certain.
struct Probe {
    const char* what;
    float wx, wy;  // world point seen by the demo camera (ortho size 5, 540x960)
    int r, g, b;
    int tolerance;
};

TEST_F(EngineTest, HeadlessScreenshotOfTheTestSceneShowsItsParts) {
    std::string error;
    auto gl = backend::EglOffscreen::Create(540, 960, error);
    if (!gl) GTEST_SKIP() << "no offscreen OpenGL ES context here (" << error << ")";
    backend::GlRenderer renderer(gl->Framebuffer());
    Screen::SetSize(540, 960);
    EngineDemo::Register();
    SceneManager::LoadScene(EngineDemo::SceneName);
    // Each frame is simulated before it is drawn, so the image read back matches the transforms
    // left by the last RunFrame. The crate probes below depend on that.
    for (int i = 0; i < 3; ++i) {
        Engine::RunFrame(1.f / 60.f);
        RenderPipeline::Render(renderer, 540, 960);
    }
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    // The size is asserted before pixels are indexed, since the probe arithmetic assumes 540x960.
    ASSERT_TRUE(renderer.ReadScreen(w, h, px));
    ASSERT_EQ(w, 540);
    ASSERT_EQ(h, 960);
    // The image is written only when this variable is set, so it can be looked at after a run.
    if (const char* dir = std::getenv("DRILL_BINARY_DIR")) WritePng(std::string(dir) + "/engine_demo.png", w, h, px);

    std::vector<Probe> probes = {
        {"background", -2.7f, -4.8f, 16, 20, 40, 3},
        {"core centre: radial gradient starts yellow", 0, 2, 255, 208, 64, 24},
        {"core edge ring", 0, 2 + 60.f / 64, 128, 32, 8, 40},
        {"block top: gradient end", 1.5f, -1 + 0.55f, 64, 112, 224, 30},
        {"ship cockpit", -1.5f, -1 + 2.f / 64, 208, 240, 255, 30},
    };
    // The crate turns: probe its quarters through its own transform.
    auto* crate = GameObject::Find("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_GT(crate->GetTransform()->EulerAngles().z, 29.f);
    // Points in the crate's own space, upper left and upper right of its centre, turned into world
    // points at its current angle.
    const Vector3 white = crate->GetTransform()->TransformPoint({-0.25f, 0.25f, 0});
    const Vector3 orange = crate->GetTransform()->TransformPoint({0.25f, 0.25f, 0});
    probes.push_back({"crate white quarter", white.x, white.y, 240, 240, 240, 30});
    probes.push_back({"crate orange quarter", orange.x, orange.y, 192, 128, 48, 30});
    for (const Probe& p : probes) {
        // Half the view is 5 units high and 5 * 540 / 960 = 2.8125 wide. For the background probe,
        // -2.7 / 2.8125 = -0.96, which maps to 0.02 of the width, or column 10.
        const int x = static_cast<int>((p.wx / (5.f * 540 / 960) * 0.5f + 0.5f) * 540);
        // World y goes up while rows count down from the top, hence the subtraction: y = -4.8
        // gives 0.98 * 960 = 940.8, so row 940.
        const int y = static_cast<int>((0.5f - p.wy / 10.f) * 960);
        // Pixels are stored row by row with four bytes each; the fourth is not compared.
        const uint8_t* c = &px[(static_cast<size_t>(y) * w + x) * 4];
        EXPECT_NEAR(c[0], p.r, p.tolerance) << p.what;
        EXPECT_NEAR(c[1], p.g, p.tolerance) << p.what;
        EXPECT_NEAR(c[2], p.b, p.tolerance) << p.what;
    }
    // The title's text: some bright pixels in its row band.
    int bright = 0;
    // World height 4.2 falls at 0.08 * 960 = 76.8, so row 76 is scanned for red values above 200.
    const int textRow = static_cast<int>((0.5f - 4.2f / 10.f) * 960);
    for (int x = 0; x < w; ++x)
        if (px[(static_cast<size_t>(textRow) * w + x) * 4] > 200) ++bright;
    EXPECT_GT(bright, 20) << "text line drawn";
}

TEST_F(EngineTest, CameraDrawsIntoARenderTextureThatASpriteThenShows) {
    std::string error;
    auto gl = backend::EglOffscreen::Create(64, 64, error);
    if (!gl) GTEST_SKIP() << "no offscreen OpenGL ES context here (" << error << ")";
    backend::GlRenderer renderer(gl->Framebuffer());
    Screen::SetSize(64, 64);
    auto target = RenderTexture::Create(32, 32, "minimap");

    // Layer 5 is seen only by the offscreen camera; it clears its texture to green.
    auto* offCam = GameObject::Create("offscreen")->AddComponent<Camera>();
    offCam->GetTransform()->SetPosition({100, 0, -10});
    offCam->SetTargetTexture(target);
    offCam->SetCullingMask(1 << 5);
    offCam->SetBackgroundColor(Color::Green());
    // Cameras render in rising depth, and the texture has to be filled before the sprite shows it.
    offCam->SetDepth(-1);
    auto* screenCam = GameObject::Create("screen")->AddComponent<Camera>();
    screenCam->GetTransform()->SetPosition({0, 0, -10});
    screenCam->SetCullingMask(~(1 << 5));
    screenCam->SetBackgroundColor(Color::Black());
    // A size of 1 makes the view 2x2 units on 64x64 pixels, so the 1x1 sprite covers roughly
    // pixels 16 to 48 both ways. The centre at 32 is inside it and the corner at 2 well outside.
    screenCam->SetOrthographicSize(1.f);
    auto* shown = GameObject::Create("shown")->AddComponent<SpriteRenderer>();
    shown->SetSprite(Sprite::Create(target, 32.f));  // 1x1 units, half the view
    RenderPipeline::Render(renderer, 64, 64);
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(renderer.ReadScreen(w, h, px));
    const uint8_t* centre = &px[(32 * 64 + 32) * 4];
    const uint8_t* corner = &px[(2 * 64 + 2) * 4];
    EXPECT_EQ(centre[1], 255) << "the render texture's green shows in the middle";
    EXPECT_EQ(centre[0], 0);
    EXPECT_EQ(corner[1], 0) << "the screen camera's black around it";
}

}  // namespace
