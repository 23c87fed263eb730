/*
 * Builds a small canvas, panel and child, then checks the layout, colour, button and label helpers
 * on them. Layout tests change the child through the helpers and compare its edges in the panel's
 * space, where the panel's centre is the origin. That makes the panel span -200 to 200 across and
 * -150 to 150 up, and the expected numbers all follow from it.
 */
#include "Extensions/EngineExtensions.h"
#include "Extensions/RectExtensions.h"
#include "Extensions/UIExtensions.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using Extensions::RectExtensions;

class UIExtensionsTest : public ::testing::Test {
protected:
    /// A 400x300 panel on a canvas, and a 100x50 child rectangle centred in it.
    void SetUp() override {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto* panelObject = engine::GameObject::Create("Panel");
        // Parenting comes before the sizes are set, so each rectangle is laid out against its
        // parent from the start.
        panelObject->GetTransform()->SetParent(canvas->GetTransform(), false);
        panel = RectTransform::Of(panelObject);
        panel->SetSizeDelta({400, 300});
        auto* childObject = engine::GameObject::Create("Child");
        childObject->GetTransform()->SetParent(panelObject->GetTransform(), false);
        child = RectTransform::Of(childObject);
        child->SetSizeDelta({100, 50});
    }

    /// The child's rectangle in the panel's space: left, bottom, right, top.
    std::array<float, 4> Edges() {
        // Layout is applied before reading, so that changes made to anchors or offsets just before
        // show up in the rectangle.
        panel->ApplyTree();
        const engine::Rect r = child->GetRect();
        const auto p = child->GetTransform()->LocalPosition();
        // GetRect is relative to the child's own position, so that position is added to reach
        // panel space. A centred 100x50 child has r.x = -50 and p.x = 0, giving a left edge of -50
        // and a right edge of 50.
        return {p.x + r.x, p.y + r.y, p.x + r.x + r.width, p.y + r.y + r.height};
    }

    Tests::FrameLoop loop;
    // Both pointers are filled by SetUp before each test body; the fixture does not delete them.
    RectTransform* panel = nullptr;
    RectTransform* child = nullptr;
};

TEST_F(UIExtensionsTest, EdgeOffsetsInsetAStretchedRectangle) {
    RectExtensions::StretchBothSides(child);
    EXPECT_EQ(Edges(), (std::array<float, 4>{-200, -150, 200, 150})) << "fills the parent";

    RectExtensions::SetLeft(child, 10);
    RectExtensions::SetRight(child, 20);
    RectExtensions::SetTop(child, 30);
    RectExtensions::SetBottom(child, 40);
    // Each offset moves its edge inward: left -200 + 10, bottom -150 + 40, right 200 - 20, top 150
    // - 30.
    EXPECT_EQ(Edges(), (std::array<float, 4>{-190, -110, 180, 120}));
    EXPECT_EQ(child->OffsetMin(), (Vector2{10, 40}));
    // The upper right offset is negative because insets from the right and top point back toward
    // the centre.
    EXPECT_EQ(child->OffsetMax(), (Vector2{-20, -30}));
}

TEST_F(UIExtensionsTest, AnchorPresetsPinTheRectangleToAPointOfItsParent) {
    struct Case {
        const char* name;
        void (*preset)(RectTransform*);
        std::array<float, 4> edges;
    };
    const Case cases[] = {
        {"top centre", RectExtensions::SetTopCenterAnchorPreset, {-50, 100, 50, 150}},
        {"bottom centre", RectExtensions::SetBottomCenterAnchorPreset, {-50, -150, 50, -100}},
        {"centre", RectExtensions::SetCenterAnchorPreset, {-50, -25, 50, 25}},
        {"bottom left", RectExtensions::SetBottomLeftCornerAnchorPreset, {-200, -150, -100, -100}},
        {"bottom right", RectExtensions::SetBottomRightCornerAnchorPreset, {100, -150, 200, -100}},
    };
    for (const auto& c : cases) {
        // The cases share one child, so its position is cleared first. At zero the pivot sits on
        // the anchor, and the edges then show that the preset moved both: a top anchor with a
        // centred pivot would give 125 to 175 instead of 100 to 150.
        child->SetAnchoredPosition({0, 0});
        c.preset(child);
        EXPECT_EQ(Edges(), c.edges) << c.name;
        EXPECT_EQ(child->SizeDelta(), (Vector2{100, 50})) << c.name;
    }
    EXPECT_THROW(RectExtensions::SetLeft(nullptr, 1), std::invalid_argument);
}

TEST_F(UIExtensionsTest, AlphaKeepsTheColour) {
    auto* image = child->GetGameObject()->AddComponent<engine::ui::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    Extensions::UIExtensions::Alpha(image, 0.25f);
    const auto c = image->GetColor();
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
}

TEST_F(UIExtensionsTest, ButtonListenersAndLabels) {
    auto* button = child->GetGameObject()->AddComponent<engine::ui::Button>();
    int clicks = 0;
    const auto id = Extensions::EngineExtensions::AddListener(button, [&] { ++clicks; });
    button->Press();
    Extensions::EngineExtensions::RemoveListener(button, id);
    // This second press must not count, since the listener was removed by the id that AddListener
    // returned.
    button->Press();
    EXPECT_EQ(clicks, 1);

    auto* label = panel->GetGameObject()->AddComponent<engine::ui::Text>();
    Extensions::EngineExtensions::SetText(label, "PLANET 1");
    EXPECT_EQ(label->GetText(), "PLANET 1");
}

}  // namespace
