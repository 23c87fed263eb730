/*
 * Builds small scenes of cameras and sprites, renders them and compares what the renderer recorded
 * with what the scene should give. Most tests go through RenderPipeline::Render at 540x960 and
 * then read the passes and draw calls from the fixture's renderer, so they need no graphics
 * context. The pass-order test calls SpriteBatcher::BuildPass directly, because it needs the
 * vertices to tell apart sprites that share one texture. The rest check camera coordinate mapping,
 * sprite lookup and material copying without rendering at all.
 */
#include "EngineFixture.h"

#include "tests/support/LogCapture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/SpriteBatcher.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace engine;

class RenderTest : public EngineTest {
protected:
    // Stands at z = -10, so a sprite at z = 0 is 10 units away and a larger z means farther. The
    // default mask of -1 has all bits set and so lets every layer through.
    Camera* MakeCamera(const char* name, float depth, int mask = -1) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition({0, 0, -10});
        auto* c = go->AddComponent<Camera>();
        c->SetDepth(depth);
        c->SetCullingMask(mask);
        return c;
    }
    // Names the object after its sprite. Leaving the material null keeps the renderer's own
    // default, which the batching test sees as Sprites/Default.
    SpriteRenderer* MakeSprite(const char* sprite, Vector3 pos, std::shared_ptr<Material> m = nullptr, int layer = 0) {
        auto* go = GameObject::Create(sprite);
        go->GetTransform()->SetPosition(pos);
        go->SetLayer(layer);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(SpriteLibrary::Get(sprite));
        if (m) r->SetSharedMaterial(m);
        return r;
    }
    // A 540x960 target has an aspect of 0.5625, which makes the view much narrower than it is
    // tall.
    void Render() { RenderPipeline::Render(renderer, 540, 960); }
    NullRenderer renderer;
};

TEST_F(RenderTest, BatchesNeighboursSharingMaterialAndTexture) {
    MakeCamera("cam", 0);
    auto mask = Material::Create("Custom/NewMaskShader");
    for (int i = 0; i < 5; ++i) MakeSprite("block", {i * 0.5f, 0, 0}, mask);
    for (int i = 0; i < 3; ++i) MakeSprite("block", {i * 0.5f, 1, 0});
    // At x = 20 this one lies far beyond the side of the view. It shares the mask material, so a
    // failure to cull it would show as 7 mask quads instead of 6.
    auto* offView = MakeSprite("block", {20, 0, 0}, mask);
    auto* seen = MakeSprite("block", {0, -2, 0}, mask);
    auto* flashed = MakeSprite("block", {0, 2, 0}, mask);
    MaterialPropertyBlock block;
    block.SetFloat("_FlashAmount", 1.f);
    // The block belongs to this one renderer, not to the shared material, so its quad cannot be
    // merged with the other mask quads.
    flashed->SetPropertyBlock(block);
    Render();
    // Same layer, order and depth: grouped by material; the block gets its own call.
    ASSERT_EQ(renderer.DrawCalls().size(), 3u);
    // Counts quads rather than calls: 5 in the row plus the seen one make 6 with the mask
    // material, 3 use the default and 1 carries the block.
    size_t maskQuads = 0, spriteQuads = 0, blocked = 0;
    for (const auto& c : renderer.DrawCalls()) {
        // Tested before the shader name, since the flashed sprite uses the mask shader too and
        // would otherwise be counted with maskQuads.
        if (c.hasPropertyBlock)
            blocked += c.quads;
        else if (c.shader == "Custom/NewMaskShader")
            maskQuads += c.quads;
        else if (c.shader == "Sprites/Default")
            spriteQuads += c.quads;
    }
    EXPECT_EQ(maskQuads, 6u) << "the one far outside the view is culled";
    EXPECT_FALSE(offView->IsVisible());
    EXPECT_TRUE(seen->IsVisible());
    EXPECT_EQ(spriteQuads, 3u);
    EXPECT_EQ(blocked, 1u);
}

TEST_F(RenderTest, SortsByLayerOrderThenDistanceAndHonoursCullingAndDepth) {
    // The camera with the higher depth is created first, so the expected pass order can only come
    // from depth and not from creation order. The two masks are complements: layer 8 goes to this
    // camera and the other layers to the next.
    MakeCamera("late", 5, 1 << 8);
    MakeCamera("early", -1, ~(1 << 8));
    // From z = -10 the core is 15 away and the ship 10, so the core is drawn first and the ship
    // over it.
    auto* back = MakeSprite("core", {0, 0, 5});
    auto* front = MakeSprite("ship", {0, 0, 0});
    auto* top = MakeSprite("crate", {0, 0, 9});
    // The crate is the farthest, 19 away, and by distance alone would be drawn first. Sorting
    // order 3 beats distance and puts it last.
    top->SetSortingOrder(3);
    MakeSprite("block", {0, 0, 0}, nullptr, 8);
    auto* hidden = MakeSprite("spark", {0, 0, 0});
    // A disabled renderer and an inactive object are separate ways to hide a sprite, and neither
    // texture may turn up in the lists below.
    hidden->SetEnabled(false);
    auto* inactive = MakeSprite("drill", {0, 0, 0});
    inactive->GetGameObject()->SetActive(false);
    Render();
    EXPECT_EQ(renderer.Passes(), (std::vector<std::string>{"early", "late"}));
    std::vector<std::string> early, late;
    for (const auto& c : renderer.DrawCalls()) (c.camera == "early" ? early : late).push_back(c.texture);
    EXPECT_EQ(early, (std::vector<std::string>{"sprites/core", "sprites/ship", "sprites/crate"}));
    EXPECT_EQ(late, (std::vector<std::string>{"sprites/block"}));
    (void)back;
    (void)front;
}

// A pass keeps the order its sprites were sorted into while it still holds: every change of
// what the order depends on between passes must show in the next one.
TEST_F(RenderTest, PassOrderFollowsEveryChangeOfWhatItSortsBy) {
    Camera* camera = MakeCamera("cam", 0);
    auto* parent = GameObject::Create("parent");
    // One texture and material: only sorting order, distance and the hierarchy part them.
    std::vector<SpriteRenderer*> sprites;
    // The x positions -1.5, -0.5, 0.5 and 1.5 double as identities, because order() turns them
    // back into the indices 0 to 3. A step may therefore move a sprite in z but must keep its x.
    for (int i = 0; i < 4; ++i) {
        SpriteRenderer* r = MakeSprite("block", {static_cast<float>(i) - 1.5f, 0, 0});
        r->GetTransform()->SetParent(parent->GetTransform(), true);
        sprites.push_back(r);
    }
    // Which sprite (by its x) each quad of the pass is, in drawing order.
    const auto order = [&] {
        std::vector<int> out;
        const RenderPass pass = SpriteBatcher::BuildPass(*camera);
        // Four vertices make a quad, and v and v + 2 are opposite corners, so their mean x is the
        // sprite's centre. A centre of 0.5 gives 0.5 + 1.5 = 2, and rounding absorbs float error.
        for (size_t v = 0; v < pass.vertices.size(); v += 4) {
            const float x = (pass.vertices[v].x + pass.vertices[v + 2].x) / 2.f;
            out.push_back(static_cast<int>(std::lround(x + 1.5f)));
        }
        return out;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<int> expected;
    };
    // The steps build on each other and must run in this order. Once sprite 2 is the first sibling
    // the order is 2, 0, 1, 3; raising sprite 0 then moves it to the end, giving 2, 1, 3, 0.
    // Putting sprite 3 on the UI layer later draws it even after sprite 0, as the layer outranks
    // the sorting order.
    const std::vector<Step> steps = {
        {"hierarchy order", [] {}, {0, 1, 2, 3}},
        {"a sibling moved first", [&] { sprites[2]->GetTransform()->SetSiblingIndex(0); }, {2, 0, 1, 3}},
        {"a sorting order raised", [&] { sprites[0]->SetSortingOrder(1); }, {2, 1, 3, 0}},
        {"a sprite moved farther away",
         [&] {
             sprites[3]->GetTransform()->SetPosition({1.5f, 0, 4});
         },
         {3, 2, 1, 0}},
        {"a sorting layer above", [&] { sprites[3]->SetSortingLayerName("UI"); }, {2, 1, 0, 3}},
        {"the farther one back on the default layer",
         [&] { sprites[3]->SetSortingLayerName("Default"); },
         {3, 2, 1, 0}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(order(), step.expected) << step.what;
        // Nothing changed since the call before, so this covers the case where the earlier order
        // still holds.
        EXPECT_EQ(order(), step.expected) << step.what << ", drawn again unchanged";
    }
}

TEST_F(RenderTest, CameraRendersIntoItsTexture) {
    auto* cam = MakeCamera("offscreen", 0);
    cam->SetTargetTexture(RenderTexture::Create(64, 64, "glow"));
    MakeSprite("core", {0, 0, 0});
    Render();
    ASSERT_EQ(renderer.DrawCalls().size(), 1u);
    EXPECT_EQ(renderer.DrawCalls()[0].target, "glow");
    // The aspect comes from the 64x64 texture; the 540x960 screen would give 0.5625.
    EXPECT_FLOAT_EQ(cam->Aspect(), 1.f);
}

TEST_F(RenderTest, CameraMapsWorldScreenAndViewportBothWays) {
    for (bool ortho : {true, false}) {
        auto* cam = MakeCamera(ortho ? "ortho" : "persp", 0);
        cam->SetOrthographic(ortho);
        // A roll about the viewing axis makes a mapping that ignores camera rotation fail, yet
        // leaves depth alone, so screen.z stays w.z + 10: the point at z = 4 gives 14.
        cam->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 20));
        if (ortho) {
            // Centre of the view is the middle of the screen; the top edge is size units up.
            const Vector3 s = cam->WorldToScreenPoint(cam->ViewportToWorldPoint({0.5f, 1.f, 10}));
            EXPECT_NEAR(s.x, 270.f, 1e-2f);
            EXPECT_NEAR(s.y, 960.f, 1e-2f);
        }
        for (Vector3 w : {Vector3{0, 0, 0}, Vector3{1.5f, -2, 0}, Vector3{-2, 3, 4}}) {
            const Vector3 screen = cam->WorldToScreenPoint(w);
            const Vector3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, w.x, 1e-3f) << ortho;
            EXPECT_NEAR(back.y, w.y, 1e-3f) << ortho;
            EXPECT_NEAR(back.z, w.z, 1e-3f) << ortho;
            EXPECT_NEAR(screen.z, w.z + 10.f, 1e-3f) << "z is the distance from the camera";
        }
        // Removes the camera at once, so the perspective round does not share the scene with the
        // orthographic one.
        Object::DestroyImmediate(cam->GetGameObject());
    }
}

TEST_F(RenderTest, MissingSpriteDescriptionDrawsPlaceholderAndLogsOnce) {
    Tests::LogCapture log("render");
    auto a = SpriteLibrary::Get("no_such_sprite");
    auto b = SpriteLibrary::Get("no_such_sprite");
    EXPECT_TRUE(SpriteLibrary::IsPlaceholder(*a));
    // The second lookup returns the same placeholder object, which goes with the single log line
    // for two requests.
    EXPECT_EQ(a, b);
    EXPECT_EQ(log.Lines().size(), 1u);
    const auto& px = a->GetTexture()->Pixels();
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 255) << "magenta";
}

TEST_F(RenderTest, SpriteDescriptionsMakeFramesAndMaterialsCopyValues) {
    const auto& frames = SpriteLibrary::Frames("drill");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->GetTexture(), frames[2]->GetTexture()) << "frames share one texture";
    // The second frame starts 32 pixels into the shared texture. A frame 32 pixels wide that
    // measures 0.5 units implies 64 pixels per unit.
    EXPECT_FLOAT_EQ(frames[1]->TextureRect().x, 32.f);
    EXPECT_FLOAT_EQ(frames[0]->Size().x, 0.5f);

    auto m = Material::Create("Custom/NewMaskShader");
    m->SetColor("_PaintColor", Color::Red());
    m->SetFloat("_EnableFluid", 1.f);
    // The change after the copy goes to the copy only, so the source must still read 1. The colour
    // set before it must have come across.
    Material copy(*m);
    copy.SetFloat("_EnableFluid", 0.f);
    EXPECT_EQ(copy.GetColor("_PaintColor"), Color::Red());
    EXPECT_FLOAT_EQ(m->GetFloat("_EnableFluid"), 1.f) << "a copy does not change its source";
    EXPECT_NE(copy.Id(), m->Id());
    EXPECT_EQ(Material::Create("No/Such")->ShaderName(), "Sprites/Default") << "missing shader falls back";
}

}  // namespace
