/*
 * Checks that a blocker catches touches everywhere but inside its registered hole rectangles, that
 * lobby popup content is inset between the top and bottom panels, and that the shipped panel
 * heights load. The blocker tests build rectangles under the fixture's canvas, hand the hole to
 * the RaycastHole and step a frame before they probe points. From IsRaycastLocationValid, true
 * means the touch is caught and false that it falls through.
 */
#include "UI/Components/RaycastHole.h"
#include "UI/Configs/MetaUIConfig.h"

#include "tests/src/UI/UiWidgetTest.h"

#include "platform/engine/DataAssetError.h"
#include "platform/ui/Image.h"

namespace {

using UI::Components::RaycastHole;

class RaycastHoleTest : public Tests::UiWidgetTest {};

TEST_F(RaycastHoleTest, TouchesPassOnlyThroughHoles) {
    // A full-screen blocker; the hole is 200x100 around the screen centre (540, 960).
    auto* blocker = MakeRect("Blocker", {0, 0}, {1080, 1920});
    blocker->AddComponent<engine::ui::Image>();
    auto* filter = blocker->AddComponent<RaycastHole>();
    auto* hole = engine::ui::RectTransform::Of(MakeRect("Hole", {0, 0}, {200, 100}));
    Step();

    EXPECT_TRUE(filter->IsRaycastLocationValid({540, 960}, nullptr)) << "no holes: every touch is caught";
    filter->Add(hole);
    // Adding the same hole twice must leave one entry in Holes.
    filter->Add(hole);
    EXPECT_EQ(filter->Holes.size(), 1u);

    struct Case {
        engine::Vector2 point;
        bool caught;
    };
    // The hole spans x 440 to 640 and y 910 to 1010. (441, 911) lies one unit inside a corner;
    // 439, 641 and 1011 each lie one unit outside an edge.
    const Case cases[] = {{{540, 960}, false}, {{441, 911}, false}, {{439, 960}, true},
                          {{641, 960}, true},  {{540, 1011}, true}, {{100, 100}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(filter->IsRaycastLocationValid(c.point, nullptr), c.caught) << c.point.x << "," << c.point.y;

    // Through the event system: the blocker is hit outside the hole only.
    EXPECT_TRUE(engine::ui::EventSystem::RaycastAll({540, 960}).empty());
    EXPECT_EQ(engine::ui::EventSystem::RaycastAll({100, 100}).size(), 1u);

    filter->Clear();
    EXPECT_TRUE(filter->IsRaycastLocationValid({540, 960}, nullptr));
}

TEST_F(RaycastHoleTest, DestroyedHoleNoLongerLetsTouchesThrough) {
    auto* filter = MakeRect("Blocker", {0, 0}, {1080, 1920})->AddComponent<RaycastHole>();
    auto* holeGo = MakeRect("Hole", {0, 0}, {200, 100});
    filter->Add(engine::ui::RectTransform::Of(holeGo));
    Step();
    engine::Object::Destroy(holeGo);
    // The destroy takes effect during this step. The hole is still registered, so the filter
    // itself has to disregard it.
    Step();
    EXPECT_TRUE(filter->IsRaycastLocationValid({540, 960}, nullptr));
}

TEST_F(RaycastHoleTest, LobbyPopupContentFitsBetweenThePanels) {
    auto* parent = MakeRect("Popup", {0, 0}, {1000, 1800});
    auto* content = engine::ui::RectTransform::Of(MakeRect("Content", {30, 40}, {10, 10}, parent));
    UI::Configs::MetaUIConfig config{200, 150};
    config.SetupLobbyPopupContentRectTransform(*content);
    // The height is 1800 - 200 - 150 = 1450. The initial position (30, 40) and size (10, 10) must
    // be fully overwritten.
    EXPECT_EQ(content->Size(), (engine::Vector2{1000, 1800 - 200 - 150}));
    EXPECT_EQ(content->OffsetMax(), (engine::Vector2{0, -200}));
    EXPECT_EQ(content->OffsetMin(), (engine::Vector2{0, 150}));

    // Zero insets make the same content fill its parent, which also shows that a second setup
    // leaves nothing of the first.
    UI::Configs::MetaUIConfig{}.SetupLobbyPopupContentRectTransform(*content);
    EXPECT_EQ(content->Size(), (engine::Vector2{1000, 1800}));
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vector2{0, 0}));
}

TEST_F(RaycastHoleTest, ShippedUiConfigsLoad) {
    const auto config = UI::Configs::MetaUIConfig::Load();
    EXPECT_GT(config.topLobbyPanelYDeltaForLobbyPopups, 0);
    EXPECT_GT(config.bottomLobbyPanelYDeltaForLobbyPopups, 0);
    EXPECT_THROW(UI::Configs::MetaUIConfig::Load("configs/ui/NoSuchConfig"), engine::DataAssetError);
}

}  // namespace
