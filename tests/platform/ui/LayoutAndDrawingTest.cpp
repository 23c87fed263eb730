/*
 * Builds small canvases and checks the geometry that comes out of them: first the rectangles that
 * layout groups give their children, then the quads and passes meant for the renderer. The layout
 * tests set sizes and options, run Canvas::UpdateAll, and read the children back through a helper
 * that turns world corners into top-left coordinates. The fill test asks an image directly for its
 * mesh and compares areas, with no update in between. The last two tests step whole frames and
 * then look at passes and vertices, so they see sorting, clipping and nested canvases working
 * together.
 */
#include "UiFixture.h"

#include "platform/engine/NullRenderer.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <cmath>

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using namespace engine::ui;

namespace {

// The child's rectangle in its parent's top-left based coordinates (y downwards).
Rect FromTopLeft(RectTransform* child) {
    RectTransform* parent = child->ParentRect();
    const auto corners = child->WorldCorners();
    const auto pc = parent->WorldCorners();
    // Corner 0 is the bottom-left, 1 the top-left and 2 the top-right, with world y growing
    // upwards, so y is the parent's top minus the child's top. The differences give a true width
    // and height only while neither rectangle is rotated.
    return {corners[1].x - pc[1].x, pc[1].y - corners[1].y, corners[2].x - corners[1].x, corners[1].y - corners[0].y};
}

// Splits each quad along the 0-2 diagonal and adds half the absolute cross product of both
// triangles. The absolute value makes the winding irrelevant, and a quad with two equal corners
// counts as one triangle. Overlapping quads would be counted twice, so a fill that draws a region
// twice shows up as too large an area.
float Area(const std::vector<engine::RenderQuad>& quads) {
    float a = 0;
    for (const auto& q : quads) {
        auto tri = [](const engine::Vertex& p, const engine::Vertex& r, const engine::Vertex& s) {
            return std::fabs((r.x - p.x) * (s.y - p.y) - (s.x - p.x) * (r.y - p.y)) / 2;
        };
        a += tri(q.corners[0], q.corners[1], q.corners[2]) + tri(q.corners[0], q.corners[2], q.corners[3]);
    }
    return a;
}

}  // namespace

TEST_F(UiTest, VerticalGroupStacksChildrenAndTheFitterGrowsTheContent) {
    auto* canvas = MakeCanvas("Canvas");
    // The height of 10 is a start value that the fitter has to replace with 138.
    auto* list = MakeRect("List", canvas->GetGameObject(), {0, 0}, {300, 10});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(4);
    group->SetChildControlWidth(true);
    group->SetChildForceExpandHeight(false);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) items.push_back(RectTransform::Of(MakeRect("Item", list, {0, 0}, {50, 40})));
    Canvas::UpdateAll();
    // Padding, three items and the two gaps between them: 5 + 120 + 8 + 5 = 138. There is no gap
    // after the last item.
    EXPECT_NEAR(RectTransform::Of(list)->Size().y, 5 + 3 * 40 + 2 * 4 + 5, 1e-3f);
    for (int i = 0; i < 3; ++i) {
        const Rect r = FromTopLeft(items[static_cast<size_t>(i)]);
        EXPECT_NEAR(r.x, 10, 1e-2f) << i;
        // One item and one gap make a step of 44, so the items start at 5, 49 and 93.
        EXPECT_NEAR(r.y, 5 + i * 44, 1e-2f) << i;
        // The items were made 50 wide; the group controls the width and stretches them to 300 - 10
        // - 10 = 280. Their height stays 40, because expansion is off in that direction.
        EXPECT_NEAR(r.width, 280, 1e-2f) << i;
        EXPECT_NEAR(r.height, 40, 1e-2f) << i;
    }
}

TEST_F(UiTest, HorizontalGroupSharesSpareRoomByFlexibility) {
    auto* canvas = MakeCanvas("Canvas");
    auto* row = MakeRect("Row", canvas->GetGameObject(), {0, 0}, {400, 50});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    // With forced expansion off, only the flexible widths set below decide who gets the spare
    // room.
    group->SetChildForceExpandWidth(false);
    auto* a = MakeRect("A", row, {0, 0}, {0, 0});
    auto* b = MakeRect("B", row, {0, 0}, {0, 0});
    auto* le = a->AddComponent<LayoutElement>();
    le->SetPreferredWidth(100);
    auto* leB = b->AddComponent<LayoutElement>();
    leB->SetPreferredWidth(100);
    leB->SetFlexibleWidth(1);
    Canvas::UpdateAll();
    EXPECT_NEAR(RectTransform::Of(a)->Size().x, 100, 1e-3f);
    // The preferred widths take 200 of the 400 units, and B, the only child with a flexible width,
    // takes the other 200: 100 + 200 = 300.
    EXPECT_NEAR(RectTransform::Of(b)->Size().x, 300, 1e-3f);
    EXPECT_NEAR(FromTopLeft(RectTransform::Of(b)).x, 100, 1e-2f);
}

TEST_F(UiTest, GridFillsRowsFromTheStartCorner) {
    auto* canvas = MakeCanvas("Canvas");
    auto* gridGo = MakeRect("Grid", canvas->GetGameObject(), {0, 0}, {330, 400});
    auto* grid = gridGo->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    std::vector<RectTransform*> cells;
    // The 1 by 1 size must not survive: the grid gives its children the cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(RectTransform::Of(MakeRect("Cell", gridGo, {0, 0}, {1, 1})));
    Canvas::UpdateAll();
    int cols = 0, rows = 0;
    grid->GridSize(5, cols, rows);
    // Three cells and two gaps need 320 of the 330 units, while a fourth would need 430. Five
    // cells in rows of three make two rows.
    EXPECT_EQ(cols, 3);
    EXPECT_EQ(rows, 2);
    // A column step is 100 + 10 = 110 and a row step 50 + 10 = 60, so the fourth cell opens the
    // second row at (0, 60).
    const Vector2 expected[] = {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}};
    for (size_t i = 0; i < cells.size(); ++i) {
        const Rect r = FromTopLeft(cells[i]);
        EXPECT_NEAR(r.x, expected[i].x, 1e-2f) << i;
        EXPECT_NEAR(r.y, expected[i].y, 1e-2f) << i;
        EXPECT_NEAR(r.width, 100, 1e-2f) << i;
    }
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Canvas::UpdateAll();
    // The first cell now takes the last column, 2 * 110 = 220. The block of 320 still starts at
    // the left edge; set against the right edge, the cell would be at 230.
    EXPECT_NEAR(FromTopLeft(cells[0]).x, 220, 1e-2f);
}

TEST_F(UiTest, FilledImagesCoverTheirShareOfTheRectangle) {
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Fill", canvas->GetGameObject(), {0, 0}, {200, 100});
    image->SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    // The radial amounts are picked so that the covered area equals the same share of the
    // rectangle although it is not square: the sweep ends on an axis or in a corner. At other
    // angles a share of the turn is not the same share of the area.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f},
        {FillMethod::Horizontal, 1, 0.6f},
        {FillMethod::Vertical, 1, 0.3f},
        {FillMethod::Radial360, 0, 0.5f},
        {FillMethod::Radial360, 2, 0.25f},
        {FillMethod::Radial180, 0, 0.5f},
        {FillMethod::Radial360, 0, 0.75f},
        {FillMethod::Radial90, 2, 0.5f},
        // An eighth of a turn from the centre reaches a corner, whatever the aspect.
        {FillMethod::Radial360, 0, 0.375f},
        {FillMethod::Radial360, 1, 0.125f},
    };
    for (const auto& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        std::vector<engine::RenderQuad> quads;
        image->PopulateMesh(quads);
        // A quarter of a horizontal fill, for example, has to cover 20000 * 0.25 = 5000. The
        // tolerance of 1 leaves room for float rounding only.
        EXPECT_NEAR(Area(quads), 200 * 100 * c.amount, 1.f) << static_cast<int>(c.method) << "/" << c.origin;
    }
    // A quarter-turn from a corner of a square covers the triangle up to the diagonal.
    auto* square = MakeImage("Square", canvas->GetGameObject(), {0, 0}, {100, 100});
    square->SetType(ImageType::Filled);
    square->SetFillMethod(FillMethod::Radial90);
    square->SetFillAmount(0.5f);
    std::vector<engine::RenderQuad> quads;
    square->PopulateMesh(quads);
    EXPECT_NEAR(Area(quads), 5000, 1.f);
    square->SetFillAmount(0);
    // Emptied first, so that anything found afterwards can only come from the fill of zero.
    quads.clear();
    square->PopulateMesh(quads);
    EXPECT_TRUE(quads.empty());
}

TEST_F(UiTest, CanvasesDrawBySortingOrderAfterTheCamerasAndMasksClip) {
    auto* cam = GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    // Created before the canvas with the lower order, so creation order alone would give the wrong
    // sequence.
    auto* top = MakeCanvas("Top", 20);
    auto* bottom = MakeCanvas("Bottom", 1);
    MakeImage("A", top->GetGameObject(), {0, 0}, {10, 10});
    auto* view = MakeImage("View", bottom->GetGameObject(), {0, 0}, {100, 100});
    view->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("Wide", view->GetGameObject(), {0, 0}, {300, 50});
    Step();
    const auto& passes = Loop().Renderer().Passes();
    // An assertion that ends the test, because the lines below index into the passes.
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0], "Main Camera");
    EXPECT_EQ(passes[1], "UI:Bottom");
    EXPECT_EQ(passes[2], "UI:Top");

    const auto built = UiRenderer::BuildPasses(1080, 1920);
    ASSERT_EQ(built.size(), 2u);
    // The four vertices are those of Wide, the only graphic left to draw on the bottom canvas.
    ASSERT_EQ(built[0].vertices.size(), 4u);  // the hidden mask graphic is not drawn
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : built[0].vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    // Wide alone would span 540 - 150 to 540 + 150; the mask cuts it to the 100 units of View. The
    // hidden mask graphic therefore still clips.
    EXPECT_NEAR(minX, 540 - 50, 1e-2f);
    EXPECT_NEAR(maxX, 540 + 50, 1e-2f);
}

TEST_F(UiTest, ASwitchedOffNestedCanvasHidesItsGraphicsAndTheirClicks) {
    auto* cam = GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    auto* outer = MakeCanvas("Outer");
    MakeImage("Backdrop", outer->GetGameObject(), {0, 0}, {10, 10});
    auto* panel = MakeRect("Panel", outer->GetGameObject(), {0, 0}, {1080, 1920});
    auto* inner = panel->AddComponent<Canvas>();
    MakeImage("Bar", panel, {0, 0}, {200, 40});
    // Sums over all passes, so the count does not depend on whether a nested canvas gets a pass of
    // its own.
    const auto vertices = [] {
        size_t count = 0;
        for (const auto& pass : UiRenderer::BuildPasses(1080, 1920)) count += pass.vertices.size();
        return count;
    };
    Step();
    // Four vertices for Backdrop and four for Bar; Panel has no graphic and adds none.
    EXPECT_EQ(vertices(), 8u) << "an enabled nested canvas draws with its parent";
    inner->SetEnabled(false);
    Step();
    EXPECT_EQ(vertices(), 4u) << "only the backdrop is left";
    // Checks the list of graphics as well as the drawing, since a graphic that is not drawn must
    // not take clicks either.
    for (const auto& entry : CanvasTraversal::Collect(*outer))
        EXPECT_NE(entry.graphic->GetGameObject()->Name(), "Bar") << "nor can it be hit";
    // Switching the canvas on again has to bring Bar back without rebuilding anything by hand.
    inner->SetEnabled(true);
    Step();
    EXPECT_EQ(vertices(), 8u);
}
