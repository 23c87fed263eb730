/*
 * Draws the flash material through a real offscreen OpenGL ES context and reads the pixels back. A
 * canvas image covering the screen carries the material over a blue camera background, and each
 * alpha value gets its own frame, render and readback. One pixel inside the disc and one outside
 * then show the blending and the disc's extent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Vector4.h"
#include "platform/engine/backend/EglOffscreen.h"
#include "platform/engine/backend/GlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int Size = 32;

struct Pixel {
    int r, g, b;
};

// Four bytes per pixel, stored row by row, with the fourth dropped. At width 32, pixel (8, 16)
// starts at byte (16 * 32 + 8) * 4 = 2080.
Pixel At(const std::vector<uint8_t>& px, int w, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {px[at], px[at + 1], px[at + 2]};
}

TEST(FlashScreenShader, DrawsAWhiteDiscAroundTheCentreWithItsAlpha) {
    std::string error;
    auto gl = engine::backend::EglOffscreen::Create(Size, Size, error);
    // A machine without a usable context skips the test and does not fail it.
    if (!gl) GTEST_SKIP() << "no offscreen OpenGL ES context here (" << error << ")";
    Tests::FrameLoop loop;
    Tests::LogCapture log;
    engine::backend::GlRenderer renderer(gl->Framebuffer());
    engine::Screen::SetSize(Size, Size);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    // Blue has no red in it, so the red channel alone measures how much of the white disc was
    // blended in.
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(0, 0, 255));

    auto* hud = engine::GameObject::Create("Hud");
    hud->AddComponent<engine::ui::Canvas>();
    auto* flashObject = engine::GameObject::Create("Flash");
    flashObject->GetTransform()->SetParent(hud->GetTransform(), false);
    auto* rect = engine::ui::RectTransform::Of(flashObject);
    // Anchors in opposite corners with a zero size delta stretch the image over the whole canvas.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    auto* image = flashObject->AddComponent<engine::ui::Image>();
    auto material = engine::Material::Create("Custom/FlashScreen");
    ASSERT_EQ(material->ShaderName(), "Custom/FlashScreen");
    image->SetMaterial(material);
    material->SetFloat("_AspectRatio", 1.f);
    // Centre 0.25 and radius 0.2 span 0.05 to 0.45 of the width. The samples at x = 8 and x = 24
    // of 32 lie at about 0.25 and 0.75, one well inside and one well outside.
    material->SetVector("_Center", engine::Vector4{0.25f, 0.5f, 0.f, 0.f});
    material->SetFloat("_Radius", 0.2f);

    struct Case {
        float alpha;
        // White over blue leaves red at 255 times alpha: 0.5 gives about 128. The check allows 20
        // either way.
        int centre;  // red channel near the disc's centre
    };
    for (const Case& c : {Case{1.f, 255}, Case{0.5f, 128}, Case{0.f, 0}}) {
        material->SetFloat("_Alpha", c.alpha);
        engine::Engine::RunFrame(1.f / 60.f);
        engine::RenderPipeline::Render(renderer, Size, Size);
        int w = 0, h = 0;
        std::vector<uint8_t> px;
        ASSERT_TRUE(renderer.ReadScreen(w, h, px));
        EXPECT_NEAR(At(px, w, Size / 4, Size / 2).r, c.centre, 20) << c.alpha;
        EXPECT_LT(At(px, w, Size * 3 / 4, Size / 2).r, 20) << c.alpha << ": outside the disc";
        EXPECT_GT(At(px, w, Size * 3 / 4, Size / 2).b, 200) << c.alpha;
    }
    // The log has been captured since before the material was created, so a line with either
    // phrase fails the test even when the pixels match.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("does not"), std::string::npos) << line;
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("falls back"), std::string::npos) << line;
}

}  // namespace
