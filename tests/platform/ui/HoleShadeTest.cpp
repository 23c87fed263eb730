/*
 * Checks a shade that covers the screen except for holes over highlighted objects, both in what it
 * draws and in which touches it takes. A ShadeHighlight adds a hole to its shade and takes it away
 * when it is disabled or destroyed. One test highlights a UI button, the other a world object seen
 * by a camera. The drawn side is measured by summing quad areas, the touch side by asking at
 * points just inside and outside the hole.
 */
#include "UiFixture.h"

#include "platform/ui/HoleShade.h"
#include "platform/ui/ShadeHighlight.h"

#include <cmath>

using engine::GameObject;
using namespace engine::ui;

namespace {

// Treats corners 0 and 2 as opposite corners of upright rectangles. Overlapping quads would be
// counted twice, so a correct sum also shows that the pieces around a hole do not overlap.
float Area(const std::vector<engine::RenderQuad>& quads) {
    float a = 0;
    for (const auto& q : quads) a += (q.corners[2].x - q.corners[0].x) * (q.corners[2].y - q.corners[0].y);
    return a;
}

}  // namespace

TEST_F(UiTest, ShadeCutsHolesOverHighlightsAndLetsTouchesThroughThem) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Button", canvas->GetGameObject(), {0, 0}, {200, 100});
    auto* shadeCanvas = MakeCanvas("Shade", 101);
    auto* shadeGo = MakeRect("ShadeImage", shadeCanvas->GetGameObject(), {0, 0}, {1080, 1920});
    auto* shade = shadeGo->AddComponent<HoleShade>();
    Step();

    auto hitFirst = [](engine::Vector2 p) {
        auto hits = EventSystem::RaycastAll(p);
        // An empty name stands for no hit at all, so front() is never called on an empty list.
        return hits.empty() ? std::string() : hits.front().gameObject->Name();
    };
    EXPECT_EQ(hitFirst({540, 960}), "ShadeImage");
    auto* highlight = button->GetGameObject()->AddComponent<ShadeHighlight>();
    highlight->SetShade(shade);
    EXPECT_EQ(shade->HoleCount(), 1u);
    EXPECT_EQ(hitFirst({540, 960}), "Button");
    // The button reaches 100 px to either side of the centre, so 120 px is back on the shade.
    EXPECT_EQ(hitFirst({540 + 120, 960}), "ShadeImage");

    std::vector<engine::RenderQuad> quads;
    shade->PopulateMesh(quads);
    // 2,073,600 px for the screen less 20,000 for the button.
    EXPECT_NEAR(Area(quads), 1080.f * 1920 - 200 * 100, 1.f);
    for (const auto& q : quads)
        for (const auto& v : q.corners) EXPECT_FLOAT_EQ(v.a, 0.75f);  // sharp edges

    // Soft edges fade towards the hole.
    shade->SetSmoothness(1);
    // The list is emptied first so that the sharp quads do not mix with the soft ones.
    quads.clear();
    shade->PopulateMesh(quads);
    float minAlpha = 1;
    for (const auto& q : quads)
        for (const auto& v : q.corners) minAlpha = std::min(minAlpha, v.a);
    EXPECT_FLOAT_EQ(minAlpha, 0.f);

    highlight->SetEnabled(false);
    EXPECT_EQ(shade->HoleCount(), 0u);
    EXPECT_EQ(hitFirst({540, 960}), "ShadeImage");
    highlight->SetEnabled(true);
    // The highlight is switched on again first, so that destroying its object has a hole to
    // remove.
    engine::Object::Destroy(button->GetGameObject());
    Step();
    EXPECT_EQ(shade->HoleCount(), 0u);
}

TEST_F(UiTest, WorldHoleFollowsItsObjectAsTheCameraSeesIt) {
    auto* camGo = GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);  // 20 units over 1920 px: 96 px a unit
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* shadeCanvas = MakeCanvas("Shade", 101);
    auto* shadeGo = MakeRect("ShadeImage", shadeCanvas->GetGameObject(), {0, 0}, {1080, 1920});
    auto* shade = shadeGo->AddComponent<HoleShade>();
    // A world object without a rectangle: a 2 x 1 square under its scale.
    auto* planet = GameObject::Create("Planet");
    planet->GetTransform()->SetLocalScale({2, 1, 1});
    auto* highlight = planet->AddComponent<ShadeHighlight>();
    highlight->SetCamera(camera);
    highlight->SetShade(shade);
    Step();
    // Confirms that the hole cannot have come from a UI rectangle.
    EXPECT_EQ(planet->GetComponent<RectTransform>(), nullptr);
    ASSERT_EQ(shade->HoleCount(), 1u);

    auto shadeTakes = [&](engine::Vector2 p) { return shade->IsRaycastLocationValid(p, nullptr); };
    EXPECT_FALSE(shadeTakes({540, 960}));
    // The object covers 192 x 96 px, so the hole reaches 96 px sideways and 48 px up and down:
    // (90, 40) is inside, while 100 across or 50 up is outside.
    EXPECT_FALSE(shadeTakes({540 + 90, 960 + 40}));
    EXPECT_TRUE(shadeTakes({540 + 100, 960}));
    EXPECT_TRUE(shadeTakes({540, 960 + 50}));
    std::vector<engine::RenderQuad> quads;
    shade->PopulateMesh(quads);
    EXPECT_NEAR(Area(quads), 1080.f * 1920 - 192 * 96, 2.f);

    // It follows the object and the camera.
    planet->GetTransform()->SetPosition({3, 0, 0});
    // Asked right after the move, without a Step(): the hole has to be worked out from the current
    // position when the question comes.
    EXPECT_TRUE(shadeTakes({540, 960}));
    EXPECT_FALSE(shadeTakes({540 + 3 * 96, 960}));
    // The camera moves by the same 3 units, which brings the object back to the middle of the
    // screen.
    camGo->GetTransform()->SetPosition({3, 0, -10});
    EXPECT_FALSE(shadeTakes({540, 960}));

    highlight->SetEnabled(false);
    EXPECT_EQ(shade->HoleCount(), 0u);
    highlight->SetEnabled(true);
    engine::Object::Destroy(planet);
    Step();
    EXPECT_EQ(shade->HoleCount(), 0u);
    EXPECT_TRUE(shadeTakes({540, 960}));
}
