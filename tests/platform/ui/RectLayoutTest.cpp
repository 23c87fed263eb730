/*
 * Checks how anchors, pivot, offsets and parent size combine into a rectangle, first as plain
 * arithmetic and then on live objects. The table test calls the computation directly and needs no
 * world. The fixture tests go through RectTransform on a canvas of 1080 by 1920, whose centre lies
 * at (540, 960), and follow a change from parent to child and between the transform and the
 * anchored position. The last one covers rectangles without area.
 */
#include "UiFixture.h"

#include "platform/ui/RectLayout.h"

using engine::Rect;
using engine::Vector2;
using engine::ui::RectLayout;
using engine::ui::RectTransform;

namespace {

// One row of the table: the inputs of the computation and the rectangle they must give. Rectangles
// hold their bottom-left corner and size, measured from the parent's pivot with y upwards.
struct LayoutCase {
    const char* name;
    Rect parent;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expectedInParent;  // the child's rectangle in parent space
};

}  // namespace

TEST(RectLayoutTable, AnchorsPivotAndParentSizeGiveTheChildRectangle) {
    const Rect p1{-540, -960, 1080, 1920};  // a centred canvas
    const Rect p2{0, 0, 200, 100};          // a parent with its pivot at the bottom-left
    // The size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus the
    // anchored offset. For the top-left row the anchor is (-540, 960) and the pivot point (-530,
    // 940); pivot (0, 1) puts the bottom at 940 - 50 = 890. For the inset row the width is 1080 -
    // 40 = 1040, which centred starts at -520.
    const LayoutCase cases[] = {
        {"centre point, centre pivot", p1, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"centre point, pivot bottom-left", p1, {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {0, 0, 100, 50}},
        {"centre point, pivot top-right", p1, {.5f, .5f}, {.5f, .5f}, {1, 1}, {0, 0}, {100, 50}, {-100, -50, 100, 50}},
        {"top-left corner anchor", p1, {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-530, 890, 100, 50}},
        {"bottom-right corner anchor", p1, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 50}, {440, -960, 100, 50}},
        {"stretch both", p1, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-540, -960, 1080, 1920}},
        {"stretch with inset", p1, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -100}, {-520, -910, 1040, 1820}},
        {"stretch width at top", p1, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200}, {-540, 760, 1080, 200}},
        {"small parent, centre", p2, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {5, 5}, {20, 10}, {95, 50, 20, 10}},
        {"small parent, stretch x", p2, {0, .5f}, {1, .5f}, {0, .5f}, {0, 0}, {-20, 10}, {0, 45, 180, 10}},
        {"empty parent", Rect{}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // InParent gives the rectangle in the parent's space, the same space as the expected
        // column, so no further conversion is needed.
        const Rect r =
            RectLayout::Compute(c.parent, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta).InParent();
        EXPECT_NEAR(r.x, c.expectedInParent.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.y, c.expectedInParent.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.width, c.expectedInParent.width, 1e-3f) << c.name;
        EXPECT_NEAR(r.height, c.expectedInParent.height, 1e-3f) << c.name;
    }
}

TEST_F(UiTest, RectTransformFollowsItsParentAndReportsWorldAndScreenCorners) {
    auto* canvas = MakeCanvas("Canvas");
    Step();
    auto* panel = MakeRect("Panel", canvas->GetGameObject(), {0, 0}, {400, 300});
    auto* child = MakeRect("Child", panel, {0, 0}, {0, 0});
    auto* rt = RectTransform::Of(child);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With the anchors in the parent's corners, the offsets are insets: 10 from the left, 20 from
    // the bottom, 30 from the right and 40 from the top. The upper ones are negative because they
    // point inwards.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // 400 - 10 - 30 = 360 and 300 - 20 - 40 = 240.
    EXPECT_NEAR(rt->Size().x, 360, 1e-3f);
    EXPECT_NEAR(rt->Size().y, 240, 1e-3f);
    EXPECT_NEAR(rt->OffsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(rt->OffsetMax().y, -40, 1e-3f);

    // The overlay canvas is in screen pixels, centred on the screen.
    const auto corners = rt->WorldCorners();
    // The panel spans 340 to 740 across and 810 to 1110 up, so the child's bottom-left corner is
    // (350, 830) and its top-right one (710, 1070).
    EXPECT_NEAR(corners[0].x, 540 - 200 + 10, 1e-2f);
    EXPECT_NEAR(corners[0].y, 960 - 150 + 20, 1e-2f);
    EXPECT_NEAR(corners[2].x, 540 + 200 - 30, 1e-2f);
    EXPECT_NEAR(corners[2].y, 960 + 150 - 40, 1e-2f);
    const Rect screen = rt->ScreenRect();
    EXPECT_NEAR(screen.x, 350, 1e-2f);
    EXPECT_NEAR(screen.width, 360, 1e-2f);

    // Growing the parent moves and stretches the child on the next update.
    RectTransform::Of(panel)->SetSizeDelta({600, 300});
    // Read with no Step in between: the size must already follow the wider parent, 600 - 40 = 560,
    // and the left edge moves to 250.
    EXPECT_NEAR(rt->Size().x, 560, 1e-3f);
    EXPECT_NEAR(rt->WorldCorners()[0].x, 540 - 300 + 10, 1e-2f);
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto* canvas = MakeCanvas("Canvas");
    Step();
    auto* go = MakeRect("Window", canvas->GetGameObject(), {120, -80}, {200, 200});
    auto* rt = RectTransform::Of(go);
    // Anchors and pivots are all centred here, so the local position and the anchored position are
    // the same numbers. With other anchors they would differ by the anchor's offset.
    EXPECT_EQ(go->GetTransform()->LocalPosition().x, 120);
    // The link works both ways: writing the transform changes the anchored position, and writing
    // the anchored position below changes the transform.
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{0, 0}));
    rt->SetAnchoredPosition({5, 6});
    EXPECT_EQ(go->GetTransform()->LocalPosition().y, 6);
    // Pivot changes do not move the anchored position: the rectangle moves around it.
    rt->SetPivot({0, 0.5f});
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{5, 6}));
    // The local rectangle starts at minus pivot times width: -100 with the centred pivot, 0 with
    // the pivot on the left edge.
    EXPECT_NEAR(rt->GetRect().x, 0, 1e-4f);
}

TEST_F(UiTest, ZeroSizeRectanglesStayFinite) {
    auto* canvas = MakeCanvas("Canvas");
    Step();
    auto* zero = MakeImage("Zero", canvas->GetGameObject(), {0, 0}, {0, 0});
    zero->SetType(engine::ui::ImageType::Filled);
    zero->SetFillAmount(0.5f);
    // Stretched over a parent of size zero, the child gets its size from sizeDelta alone.
    auto* child = MakeRect("Child", zero->GetGameObject(), {3, 4}, {10, 10});
    RectTransform::Of(child)->SetAnchorMin({0, 0});
    RectTransform::Of(child)->SetAnchorMax({1, 1});
    std::vector<engine::RenderQuad> quads;
    zero->PopulateMesh(quads);
    // An empty mesh is accepted too; whatever quads there are must have finite texture
    // coordinates, as a NaN would spread through later arithmetic.
    for (const auto& q : quads)
        for (const auto& v : q.corners) EXPECT_TRUE(std::isfinite(v.u) && std::isfinite(v.v));
    for (const auto& c : RectTransform::Of(child)->WorldCorners())
        EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
    EXPECT_NO_THROW(Step());
    // A rectangle without area cannot be hit, not even at its single point.
    EXPECT_TRUE(engine::ui::EventSystem::RaycastAll({540, 960}).empty());
}
