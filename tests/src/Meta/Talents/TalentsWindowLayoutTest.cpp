/*
 * Checks the geometry behind the talents window with plain numbers, without creating a window. The
 * line test passes two node positions to static functions and compares the kind of position, its
 * name and the bars drawn between the nodes. The tree tests fit one layout to two nodes and then
 * read the board size, scroll limits, clamping and centring from it. Fit has to run first, because
 * those results depend on the nodes and the viewport height it was given.
 */
#include "Meta/Talents/View/TalentLineLayout.h"
#include "Meta/Talents/View/TalentsTreeLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Meta::Talents::View::LineBarLayout;
using Meta::Talents::View::RelativePosition;
using Meta::Talents::View::TalentLineLayout;
using Meta::Talents::View::TalentsTreeLayout;

TEST(TalentLineLayout, BarsForEveryRelativePosition) {
    // Dependent at (a, b), prerequisite at (t, c); half node 60, line width 5.
    struct Case {
        float a, b, t, c;
        RelativePosition position;
        const char* name;
        std::vector<LineBarLayout> bars;
    };
    // A straight bar spans the gap between the node edges plus one line width: 300 - 2 * 60 + 5 =
    // 185. Around a corner each bar is 300 - 60 + 5 = 245 long; for UpLeft the vertical one leaves
    // the dependent and meets the horizontal one at (300, 300). Coinciding nodes get no bar.
    const std::vector<Case> cases{
        {0, 0, 0, 300, RelativePosition::UpCenter, "UpCenter", {{0, 150, 185, 90}}},
        {0, 300, 0, 0, RelativePosition::BottomCenter, "BottomCenter", {{0, 150, 185, 90}}},
        {300, 0, 0, 0, RelativePosition::MidLeft, "MidLeft", {{150, 0, 185, 0}}},
        {0, 0, 300, 0, RelativePosition::MidRight, "MidRight", {{150, 0, 185, 0}}},
        {300, 0, 0, 300, RelativePosition::UpLeft, "UpLeft", {{300, 180, 245, 90}, {180, 300, 245, 0}}},
        {0, 0, 300, 300, RelativePosition::UpRight, "UpRight", {{0, 180, 245, 90}, {120, 300, 245, 0}}},
        {300, 300, 0, 0, RelativePosition::BottomLeft, "BottomLeft", {{300, 120, 245, 90}, {180, 0, 245, 0}}},
        {0, 300, 300, 0, RelativePosition::BottomRight, "BottomRight", {{0, 120, 245, 90}, {120, 0, 245, 0}}},
        {10, 10, 10, 10, RelativePosition::MidCenter, "MidCenter", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TalentLineLayout::Position(c.a, c.b, c.t, c.c), c.position) << c.name;
        EXPECT_EQ(TalentLineLayout::Name(c.position), c.name);
        EXPECT_EQ(TalentLineLayout::Bars(c.a, c.b, c.t, c.c, 60, 5), c.bars) << c.name;
    }
}

TEST(TalentsTreeLayout, ContentSizeOffsetAndScrollLimits) {
    TalentsTreeLayout layout;
    layout.Fit({{0, 0}, {300, -200}}, 120, TalentsTreeLayout::DefaultMargins, 400);
    // x from -200 to 300 + 120 + 200; y from -200 - 120 - 400 to 0 + 200.
    EXPECT_FLOAT_EQ(layout.ContainerSize().x, 820);
    EXPECT_FLOAT_EQ(layout.ContainerSize().y, 920);
    // The first node lands one margin in from the container's top-left corner.
    EXPECT_FLOAT_EQ(layout.NodeOffset().x, 200);
    EXPECT_FLOAT_EQ(layout.NodeOffset().y, -200);
    // The limits come from half the board: 820 / 2 = 410, -920 / 2 = -460, and 920 / 2 - 400 = 60
    // for a viewport 400 high. Top is the smaller y, so y stays within -460..60.
    EXPECT_FLOAT_EQ(layout.Left(), 410);
    EXPECT_FLOAT_EQ(layout.Right(), 0);
    EXPECT_FLOAT_EQ(layout.Top(), -460);
    EXPECT_FLOAT_EQ(layout.Bottom(), 60);

    struct Case {
        engine::Vector2 in, out;
    };
    for (const auto& c : {Case{{-10, 0}, {0, 0}}, Case{{500, 0}, {410, 0}}, Case{{100, -500}, {100, -460}},
                          Case{{100, 100}, {100, 60}}, Case{{100, 10}, {100, 10}}}) {
        const auto clamped = layout.Clamp(c.in);
        EXPECT_FLOAT_EQ(clamped.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_FLOAT_EQ(clamped.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

TEST(TalentsTreeLayout, CentringOnANodeIsClamped) {
    TalentsTreeLayout layout;
    layout.Fit({{0, 0}, {300, -200}}, 120, TalentsTreeLayout::DefaultMargins, 400);
    // 600 / 2 + 820 / 2 - 500 - 60 and 60 - 460 + 300 - 200.
    auto centre = layout.CenterOn({500, -300}, {120, 120}, {600, 400});
    EXPECT_FLOAT_EQ(centre.x, 150);
    EXPECT_FLOAT_EQ(centre.y, -300);
    // Before clamping this is x = 300 + 410 - 100 - 60 = 550 and y = 60 - 460 + 100 - 200 = -500,
    // so both axes end at a limit.
    centre = layout.CenterOn({100, -100}, {120, 120}, {600, 400});
    EXPECT_FLOAT_EQ(centre.x, 410);
    EXPECT_FLOAT_EQ(centre.y, -460);
}

}  // namespace
