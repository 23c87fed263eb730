/*
 * Drives buttons, sliders, toggles and scroll views, partly through their own methods and partly
 * through simulated pointer input. For pointer input a test needs an EventSystem in the world and
 * a graphic to hit, and each Input call takes effect in the Step after it. Listeners append to
 * local lists, so the tests can check the order and number of events as well as the final state.
 * The scroll tests share a fixture with content three times as tall as its view.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <vector>

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using namespace engine::ui;

TEST_F(UiTest, RemoveAllListenersKeepsAuthoredOnes) {
    auto* go = MakeRect("Button", MakeCanvas("Canvas")->GetGameObject(), {0, 0}, {100, 100});
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    std::vector<std::string> calls;
    button->OnClick().AddPersistentListener([&] { calls.push_back("authored"); });
    const auto id = button->OnClick().AddListener([&] { calls.push_back("code 1"); });
    button->OnClick().AddListener([&] { calls.push_back("code 2"); });
    button->Press();
    // Listeners run in the order in which they were added, the persistent one first.
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "code 1", "code 2"}));
    calls.clear();
    button->OnClick().RemoveListener(id);
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "code 2"}));
    calls.clear();
    // Removes what AddListener added; the persistent listener stays, both in the calls and in the
    // count below.
    button->OnClick().RemoveAllListeners();
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"authored"}));
    EXPECT_EQ(button->OnClick().PersistentListenerCount(), 1u);
}

TEST_F(UiTest, SliderValueIsClampedAndSettingItRaisesTheChange) {
    auto* canvas = MakeCanvas("Canvas");
    auto* track = MakeRect("Slider", canvas->GetGameObject(), {0, 0}, {400, 40});
    auto* slider = track->AddComponent<Slider>();
    auto* fillArea = MakeRect("FillArea", track, {0, 0}, {400, 40});
    auto* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 0});
    slider->SetFillRect(RectTransform::Of(fill));
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> changes;
    slider->OnValueChanged().AddListener([&](float v) { changes.push_back(v); });

    struct Case {
        float set;
        float value;
        bool raises;
    };
    // The rows depend on their order, since each starts from the value the one before left.
    // Setting 4 again raises nothing, 12 is clamped to 10 and -3 to 0. NaN is ignored: the value
    // stays 0 and no event is raised.
    const Case cases[] = {{4, 4, true}, {4, 4, false}, {12, 10, true}, {-3, 0, true}, {NAN, 0, false}};
    for (const auto& c : cases) {
        const size_t before = changes.size();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value) << c.set;
        EXPECT_EQ(changes.size() > before, c.raises) << c.set;
    }
    slider->SetValueWithoutNotify(5);
    // 5 in the range 0 to 10 is 0.5, and the fill shows it by moving its right anchor to the same
    // fraction.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(RectTransform::Of(fill)->AnchorMax().x, 0.5f);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 7);

    // Pressing on the track sets the value where the finger is.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The track needs a graphic, or the pointer would have nothing to hit.
    track->AddComponent<Image>();
    // Back to fractions, as 2.5 and 7.5 below would otherwise be rounded.
    slider->SetWholeNumbers(false);
    Step();
    Input::PointerDown(0, {540 - 200 + 100, 960});
    Step();
    // The track spans 340 to 740 on the screen. A press at 440 is 100 / 400 of the way, so 2.5;
    // the move to 640 is 300 / 400, so 7.5.
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-3f);
    Input::PointerMove(0, {540 + 100, 960});
    Step();
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-3f);
    Input::PointerUp(0, {540 + 100, 960});
    Step();
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsCheck) {
    auto* canvas = MakeCanvas("Canvas");
    auto* go = MakeImage("Toggle", canvas->GetGameObject(), {0, 0}, {100, 100});
    auto* check = MakeImage("Check", go->GetGameObject(), {0, 0}, {50, 50});
    auto* toggle = go->GetGameObject()->AddComponent<Toggle>();
    toggle->SetCheckGraphic(check);
    std::vector<bool> seen;
    toggle->OnValueChanged().AddListener([&](bool on) { seen.push_back(on); });
    PointerEventData e;
    // Calls the handler directly, so no EventSystem or frame is needed. The toggle starts switched
    // on, which makes the first click turn it off.
    toggle->OnPointerClick(e);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Enabled());
    toggle->SetIsOn(false);  // no change, no event
    toggle->OnPointerClick(e);
    // Two events for two clicks; the call to SetIsOn between them added none.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(check->Enabled());
}

// A vertical scroll view 400 tall with content 1200 tall, which leaves 800 to scroll. The content
// hangs from the top edge: anchored y is 0 at the top and grows to 800 at the bottom.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* view = MakeImage("Viewport", canvas->GetGameObject(), {0, 0}, {400, 400});
        _scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        _scroll->SetHorizontal(false);
        auto* content = MakeRect("Content", view->GetGameObject(), {0, 0}, {400, 1200});
        auto* rt = RectTransform::Of(content);
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        // Set again after the anchors: with the width stretched, sizeDelta.x is added to the
        // view's width, and the 400 from MakeRect would make the content 800 wide.
        rt->SetSizeDelta({0, 1200});
        rt->SetAnchoredPosition({0, 0});
        _content = rt;
        _scroll->SetContent(rt);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Step();
    }
    ScrollRect* _scroll = nullptr;
    RectTransform* _content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheContentRange) {
    EXPECT_NEAR(_scroll->VerticalNormalizedPosition(), 1.f, 1e-4f);  // top
    _scroll->SetVerticalNormalizedPosition(0);
    // Position 1 is the top and 0 the bottom, so y is (1 - position) * 800: 800 for 0 and 400 for
    // 0.5.
    EXPECT_NEAR(_content->AnchoredPosition().y, 800, 1e-3f);
    _scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(_content->AnchoredPosition().y, 400, 1e-3f);
    // Content no taller than the view has nothing to scroll and never divides by zero.
    _content->SetSizeDelta({0, 400});
    const float n = _scroll->VerticalNormalizedPosition();
    EXPECT_TRUE(n == 0.f || n == 1.f);
}

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEdgeAndElasticSpringsBack) {
    _scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Input::PointerDown(0, {540, 960});
    Step();
    Input::PointerMove(0, {540, 960 - 300});  // pull the top edge down into the view
    Step();
    // The content is already at the top, so pulling it down must not move it.
    EXPECT_NEAR(_content->AnchoredPosition().y, 0, 1e-3f);
    Input::PointerMove(0, {540, 960 + 300});
    Step();
    // Follows the finger from where the drag began (660), with no lag from the clamp before.
    EXPECT_NEAR(_content->AnchoredPosition().y, 600, 1e-3f);
    Input::PointerUp(0, {540, 960 + 300});
    Step();

    _scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    _scroll->SetVerticalNormalizedPosition(1);
    _content->SetAnchoredPosition({0, -150});  // over the top edge
    // Gives the spring 120 frames; it approaches the edge gradually, hence the wide tolerance of
    // 1.
    Step(120);
    EXPECT_NEAR(_content->AnchoredPosition().y, 0, 1.f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterAFlingAndSlowsDown) {
    _scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // A positive velocity moves the content up, towards its bottom end.
    _scroll->SetVelocity({0, 600});
    Step();
    const float first = _content->AnchoredPosition().y;
    EXPECT_GT(first, 0);
    Step(30);
    const float later = _content->AnchoredPosition().y;
    EXPECT_GT(later, first);
    EXPECT_LT(_scroll->Velocity().y, 600);
    Step(600);
    EXPECT_LE(_content->AnchoredPosition().y, 800 + 1e-3f);  // clamped at the bottom
    // Exactly zero, not just small: the movement has to come to a full stop.
    EXPECT_EQ(_scroll->Velocity().y, 0);
}
