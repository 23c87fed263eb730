// What the camera draws follows changes made between renders: renderers switched on or
// off, objects activated, sprites moved by themselves or by a parent into and out of view.
#include "EngineFixture.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/SpriteBatcher.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

class RenderCullingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("cam");
        go->GetTransform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
    }
    SpriteRenderer* MakeSprite(const char* name, Vector3 pos, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent, false);
        go->GetTransform()->SetLocalPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(SpriteLibrary::Get("block"));
        return r;
    }
    // Quads drawn by a render: one per sprite.
    size_t Drawn() {
        RenderPipeline::Render(renderer, 540, 960);
        return renderer.QuadCount();
    }
    NullRenderer renderer;
    Camera* camera = nullptr;
};

TEST_F(RenderCullingTest, ChangesBetweenRendersShowInTheNextOne) {
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&, Transform&parent)> before, change;
        bool drawnBefore, drawnAfter;
    };
    const std::vector<Case> cases = {
        {"enabled renderer", [](SpriteRenderer& r, Transform&) { r.SetEnabled(false); },
         [](SpriteRenderer& r, Transform&) { r.SetEnabled(true); }, false, true},
        {"disabled renderer", nullptr, [](SpriteRenderer& r, Transform&) { r.SetEnabled(false); }, true, false},
        {"activated parent", [](SpriteRenderer&, Transform& p) { p.GetGameObject()->SetActive(false); },
         [](SpriteRenderer&, Transform& p) { p.GetGameObject()->SetActive(true); }, false, true},
        {"deactivated parent", nullptr, [](SpriteRenderer&, Transform& p) { p.GetGameObject()->SetActive(false); },
         true, false},
        {"sprite moved into view",
         [](SpriteRenderer& r, Transform&) {
             r.GetTransform()->SetLocalPosition({40, 0, 0});
         },
         [](SpriteRenderer& r, Transform&) {
             r.GetTransform()->SetLocalPosition({0, 1, 0});
         },
         false, true},
        {"sprite moved out of view", nullptr,
         [](SpriteRenderer& r, Transform&) {
             r.GetTransform()->SetPosition({0, -40, 0});
         },
         true, false},
        {"parent moved into view",
         [](SpriteRenderer&, Transform& p) {
             p.SetPosition({-60, 30, 0});
         },
         [](SpriteRenderer&, Transform& p) {
             p.SetPosition({0, 0, 0});
         },
         false, true},
        {"parent scaled out of view",
         [](SpriteRenderer& r, Transform&) {
             r.GetTransform()->SetLocalPosition({0, 3, 0});
         },
         [](SpriteRenderer&, Transform& p) {
             p.SetLocalScale({20, 20, 1});
         },
         true, false},
        {"sprite taken away", nullptr, [](SpriteRenderer& r, Transform&) { r.SetSprite(nullptr); }, true, false},
        {"sprite given", [](SpriteRenderer& r, Transform&) { r.SetSprite(nullptr); },
         [](SpriteRenderer& r, Transform&) { r.SetSprite(SpriteLibrary::Get("block")); }, false, true},
        {"reparented out of view", nullptr,
         [](SpriteRenderer& r, Transform&) {
             auto* far = GameObject::Create("far");
             far->GetTransform()->SetPosition({100, 0, 0});
             r.GetTransform()->SetParent(far->GetTransform(), false);
         },
         true, false},
        // The camera draws layer 0 only; culling keeps renderers by layer.
        {"object moved onto a drawn layer",
         [this](SpriteRenderer& r, Transform&) {
             camera->SetCullingMask(1);
             r.GetGameObject()->SetLayer(5);
         },
         [](SpriteRenderer& r, Transform&) { r.GetGameObject()->SetLayer(0); }, false, true},
        {"object moved off the drawn layers", [this](SpriteRenderer&, Transform&) { camera->SetCullingMask(1); },
         [](SpriteRenderer& r, Transform&) { r.GetGameObject()->SetLayer(5); }, true, false},
        // Out of view at its own size, reaching into it once stretched.
        {"sprite stretched into view",
         [this](SpriteRenderer& r, Transform&) {
             const float halfWidth = camera->OrthographicSize() * camera->Aspect();
             r.GetTransform()->SetPosition({halfWidth + 2.f, 0, 0});
         },
         [](SpriteRenderer& r, Transform&) {
             r.SetSize({8.f, 8.f});
         },
         false, true},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        SetUp();
        auto* parent = GameObject::Create("parent");
        SpriteRenderer* r = MakeSprite("s", {0, 0, 0}, parent->GetTransform());
        if (c.before) c.before(*r, *parent->GetTransform());
        // A render first, so whatever the culling keeps is in place before the change.
        EXPECT_EQ(Drawn(), c.drawnBefore ? 1u : 0u) << c.what;
        c.change(*r, *parent->GetTransform());
        EXPECT_EQ(Drawn(), c.drawnAfter ? 1u : 0u) << c.what;
        EXPECT_EQ(r->IsVisible(), c.drawnAfter) << c.what;
    }
}

TEST_F(RenderCullingTest, ManySpritesDrawOnlyThoseInViewInHierarchyOrder) {
    // A grid much larger than the view, children of a root made after a lone sprite.
    auto* lone = MakeSprite("lone", {0, 0, 0});
    auto* planet = GameObject::Create("planet");
    std::vector<SpriteRenderer*> sprites;
    for (int x = -40; x <= 40; ++x)
        for (int y = -40; y <= 40; ++y)
            sprites.push_back(MakeSprite("b", {x * 1.f, y * 1.f, 0}, planet->GetTransform()));
    const size_t drawn = Drawn();
    size_t expected = 0;
    for (SpriteRenderer* s : sprites) expected += s->IsVisible() ? 1 : 0;
    EXPECT_EQ(drawn, expected + 1);
    EXPECT_TRUE(lone->IsVisible());
    EXPECT_GT(expected, 50u);
    EXPECT_LT(expected, sprites.size() / 4);
    // Moving the whole grid brings other sprites into view.
    planet->GetTransform()->SetPosition({30, 0, 0});
    Drawn();
    EXPECT_TRUE(sprites.front()->IsVisible() == false);
    size_t right = 0;
    for (SpriteRenderer* s : sprites)
        if (s->IsVisible()) {
            EXPECT_LT(s->GetTransform()->Position().x, 15.f);
            ++right;
        }
    EXPECT_EQ(right, expected);
}

TEST_F(RenderCullingTest, ASpriteDriftingInsideItsGridCellCrossesTheViewEdge) {
    // The view's right edge, with the culling's rounding room, put in the middle of a cell,
    // so the sprite's box starts in that same cell on both sides of the edge.
    const float halfWidth = camera->OrthographicSize() * camera->Aspect();
    const float edge = 2.f * 1.5f + 0.75f;
    camera->GetTransform()->SetPosition({edge - halfWidth * 1.02f - 0.001f, 0, -10});
    auto* r = MakeSprite("s", {0, 0, 0});
    const auto sprite = r->GetSprite();
    ASSERT_TRUE(sprite);
    const float left = sprite->Pivot().x * sprite->Size().x;  // from its place to its left side
    const auto placeLeftSideAt = [&](float x) { r->GetTransform()->SetPosition({x + left, 0, 0}); };
    placeLeftSideAt(edge + 0.3f);
    EXPECT_EQ(Drawn(), 0u);
    placeLeftSideAt(edge - 0.3f);
    EXPECT_EQ(Drawn(), 1u);
    EXPECT_TRUE(r->IsVisible());
    placeLeftSideAt(edge + 0.2f);
    EXPECT_EQ(Drawn(), 0u);
    EXPECT_FALSE(r->IsVisible());
}

TEST_F(RenderCullingTest, DrawnCornersFollowEveryChangeOfTheSpriteAndTheTransformsAboveIt) {
    auto* parent = GameObject::Create("parent");
    SpriteRenderer* r = MakeSprite("s", {1, 0, 0}, parent->GetTransform());
    const auto first = [&] {
        RenderPass pass;
        SpriteBatcher::BuildPass(*camera, 0, pass);
        return pass.vertices.empty() ? Vertex{} : pass.vertices.front();
    };
    const Vertex before = first();
    parent->GetTransform()->SetPosition({2, 0, 0});
    EXPECT_FLOAT_EQ(first().x, before.x + 2.f);
    parent->GetTransform()->SetPosition({0, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(first().x, 2.f * before.x);
    parent->GetTransform()->SetLocalScale({1, 1, 1});
    r->SetColor({1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(first().g, 0.f);
    EXPECT_FLOAT_EQ(first().a, 0.5f);
    const float u = first().u;
    r->SetFlipX(true);
    EXPECT_NE(first().u, u);
    r->SetFlipX(false);
    EXPECT_FLOAT_EQ(first().u, u);
    // Moved while switched off: drawn where it is once on again.
    r->SetEnabled(false);
    first();
    parent->GetTransform()->SetPosition({-1, 0, 0});
    r->SetEnabled(true);
    EXPECT_FLOAT_EQ(first().x, before.x - 1.f);
    parent->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(first().x, before.x);
    const auto sprite = r->GetSprite();
    r->SetSize(sprite->Size() * 2.f);
    EXPECT_FLOAT_EQ(first().x, 1.f - 2.f * sprite->Pivot().x * sprite->Size().x);
}

TEST_F(RenderCullingTest, ASpriteMovedEveryFrameIsDrawnJustWhileInViewAndStillAfterItStops) {
    const float halfWidth = camera->OrthographicSize() * camera->Aspect();
    auto* parent = GameObject::Create("field");
    SpriteRenderer* r = MakeSprite("star", {0, 0, 0}, parent->GetTransform());
    // Back and forth over the right edge, a render each step, long enough to count as moving.
    for (int i = 0; i < 60; ++i) {
        const float x = halfWidth + (i % 10 < 5 ? -3.f : 3.f);
        parent->GetTransform()->SetPosition({x, 0, 0});
        EXPECT_EQ(Drawn(), x < halfWidth ? 1u : 0u) << i;
    }
    // Kept still out of view while others move, then brought in once.
    auto* other = MakeSprite("other", {0, 0, 0});
    for (int i = 0; i < 60; ++i) {
        other->GetTransform()->SetPosition({0, i * 0.01f, 0});
        EXPECT_EQ(Drawn(), 1u) << i;
    }
    parent->GetTransform()->SetPosition({0, 1, 0});
    EXPECT_EQ(Drawn(), 2u);
    EXPECT_TRUE(r->IsVisible());
    // Moved off the drawn layers while it moves every frame.
    camera->SetCullingMask(1);
    for (int i = 0; i < 20; ++i) {
        parent->GetTransform()->SetPosition({0, i * 0.01f, 0});
        if (i == 10) r->GetGameObject()->SetLayer(5);
        EXPECT_EQ(Drawn(), i < 10 ? 2u : 1u) << i;
    }
}

/// Counts the checks it is asked for and what it saw each time.
class Watcher : public Component {
public:
    SpriteRenderer* watched = nullptr;
    std::vector<bool> seen;

protected:
    void OnEnable() override {
        if (watched) watched->SetVisibilityWatcher(this);
        RequestVisibilityCheck();
    }
    void OnVisibilityCheck() override { seen.push_back(watched && watched->IsVisible()); }
};

TEST_F(RenderCullingTest, WatchersAreAskedAfterEachChangeOfVisibilityOnly) {
    auto* r = MakeSprite("s", {0, 0, 0});
    auto* go = GameObject::Create("watcher");
    go->SetActive(false);
    auto* w = go->AddComponent<Watcher>();
    w->watched = r;
    go->SetActive(true);
    const auto frame = [&] {
        Engine::RunFrame(1.f / 60.f);
        RenderPipeline::Render(renderer, 540, 960);
    };
    frame();  // the check asked on enable, before the first render
    frame();  // seen
    frame();
    frame();
    EXPECT_EQ(w->seen, (std::vector<bool>{false, true}));
    r->GetTransform()->SetPosition({50, 0, 0});
    frame();
    frame();
    EXPECT_EQ(w->seen, (std::vector<bool>{false, true, false}));
    // Off while the sprite comes back: asked again once on, and it sees the sprite.
    go->SetActive(false);
    r->GetTransform()->SetPosition({0, 0, 0});
    frame();
    frame();
    go->SetActive(true);
    frame();
    EXPECT_EQ(w->seen, (std::vector<bool>{false, true, false, true}));
    // A renderer switched off is invisible from the next render on.
    r->SetEnabled(false);
    frame();
    frame();
    EXPECT_EQ(w->seen, (std::vector<bool>{false, true, false, true, false}));
}

}  // namespace
