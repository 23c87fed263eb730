/*
 * Renders one block sprite offscreen with the block shader and judges the damage view's flash and
 * edge mask by the colour of the centre pixel. Each draw makes a new block that differs only in
 * the property values passed in, so a change of colour comes from those values. The test is
 * skipped where no offscreen context can be created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game/Blocks/View/BlockPartDamageView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/backend/EglOffscreen.h"
#include "platform/engine/backend/GlRenderer.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

namespace {

using View = Game::Blocks::View::BlockPartDamageView;

// A 4 by 4 white texture with the same alpha in each pixel. The buffer starts at 255 throughout,
// and the loop overwrites indices 3, 7, 11 and so on, the alpha bytes. Solid(0) is thus white but
// fully transparent.
std::shared_ptr<engine::Texture> Solid(int alpha) {
    std::vector<uint8_t> rgba(4 * 4 * 4, 255);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = static_cast<uint8_t>(alpha);
    return engine::Texture::Create(4, 4, std::move(rgba));
}

// Draws one block sprite filling the view with the block shader; returns the centre pixel.
std::vector<int> Draw(engine::backend::GlRenderer& renderer, const engine::MaterialPropertyBlock& values) {
    engine::GameObject* block = engine::GameObject::Create("Block");
    auto* sprite = block->AddComponent<engine::SpriteRenderer>();
    // Four pixels at 2 per unit make 2 world units, the full height seen at an orthographic size
    // of 1.
    sprite->SetSprite(engine::Sprite::Create(Solid(255), 2.f));
    sprite->SetSharedMaterial(engine::Material::Create("Custom/NewMaskShader"));
    sprite->SetPropertyBlock(values);
    engine::Engine::RunFrame(1.f / 60.f);
    engine::RenderPipeline::Render(renderer, 32, 32);
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    EXPECT_TRUE(renderer.ReadScreen(w, h, px));
    // Removed at once, so the next draw does not show this block as well.
    engine::Object::DestroyImmediate(block);
    // Four bytes per pixel, row by row: at 32 by 32 the centre starts at (16 * 32 + 16) * 4 =
    // 2112.
    const size_t at = (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
    return {px[at], px[at + 1], px[at + 2]};
}

TEST(BlockShader, CompilesAndShowsFlashAndEdgeCuts) {
    std::string error;
    auto gl = engine::backend::EglOffscreen::Create(32, 32, error);
    if (!gl) GTEST_SKIP() << "no offscreen OpenGL ES context here (" << error << ")";
    Tests::FrameLoop loop;
    // Capturing starts before the renderer is built, so messages from its set-up reach the check
    // at the end too.
    Tests::LogCapture log;
    engine::backend::GlRenderer renderer(gl->Framebuffer());
    engine::Screen::SetSize(32, 32);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(1.f);
    // Blue separates the background from both the white block and the red flash.
    camera->SetBackgroundColor(engine::Color::FromBytes(0, 0, 255));

    engine::MaterialPropertyBlock plain;
    EXPECT_GT(Draw(renderer, plain)[1], 200) << "a bare block draws its white texture";

    engine::MaterialPropertyBlock flash;
    flash.SetColor(View::FlashColorID, engine::Color{1.f, 0.f, 0.f, 1.f});
    flash.SetFloat(View::FlashIntensityID, 1.f);
    const auto red = Draw(renderer, flash);
    EXPECT_GT(red[0], 200);
    // The low green is what tells a flash from the plain white block, whose red is high as well.
    EXPECT_LT(red[1], 40);

    engine::MaterialPropertyBlock cut;
    // The mask is transparent all over, so the cut reaches the centre pixel that is read.
    cut.SetTexture(View::LeftSide, Solid(0));
    cut.SetFloat(View::UseLeftSideMask, 1.f);
    const auto background = Draw(renderer, cut);
    // Low red is needed besides high blue, since an uncut white block is high in both.
    EXPECT_LT(background[0], 40);
    EXPECT_GT(background[2], 200) << "the cut edge lets the background through";

    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("does not"), std::string::npos) << line;
}

}  // namespace
