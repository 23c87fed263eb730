/*
 * Runs window transitions to their end and compares the window's activity, position, alpha and
 * scale with the expected final state. The fixture builds a root and a window of the same size,
 * and Run gets a transition from the factory, executes it on that window and drives it until it is
 * done. Further tests cover custom curves, the measures taken from the canvas and the factory's
 * range of types.
 */
#include "WindowsFixture.h"

#include "packages/windows/Transitions/Implementation/MoveTransition.h"
#include "packages/windows/Transitions/TransitionFactory.h"
#include "packages/windows/Transitions/WindowsTransitionController.h"
#include "tests/support/LogCapture.h"
#include "platform/engine/GameObject.h"

#include <cmath>
#include <optional>

namespace windows_test {
namespace {

using namespace Windows::Transitions;
using engine::Vector2;
using engine::Vector3;

// An empty optional means the value is not checked for that case; active is checked in every one.
struct EndState {
    bool active;
    std::optional<Vector2> anchored;
    std::optional<float> alpha;
    std::optional<Vector3> scale;
};

struct TransitionCase {
    const char* name;
    TransitionType type;
    TransitionDirection direction;
    bool show;
    // Serves twice: as the window's anchored position before the run and as the setting's
    // TransitionPosition.
    Vector2 position;
    EndState end;
};

class TransitionsTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        auto* rootGo = engine::GameObject::Create("Root");
        _root = engine::ui::RectTransform::Of(rootGo);
        // Root and window are both 1080 by 1920, so a window moved out by its own size has just
        // left the root.
        _root->SetSizeDelta({1080.f, 1920.f});
        auto* go = engine::GameObject::Create("Window");
        window = Windows::WindowTemplates::Dress<AView>(*go);
        go->GetTransform()->SetParent(rootGo->GetTransform(), false);
        window->Rect()->SetSizeDelta({1080.f, 1920.f});
        data = TransitionData{1080.f, 1920.f, 0.f, 0.f};
    }

    void Run(bool show, std::shared_ptr<TransitionSetting> setting) {
        auto task = _factory.Get(setting->Type).Execute(show, *window, setting, data);
        Finish(task);
        // Rethrows a failure or cancellation, so a transition that did not finish properly cannot
        // pass as one that did.
        task.GetResult();
    }

    AView* window = nullptr;
    TransitionData data;

private:
    TransitionFactory _factory;
    engine::ui::RectTransform* _root = nullptr;
};

// The tolerance of 0.001 absorbs the rounding that eased float values pick up on the way to their
// end.
void ExpectNear(Vector2 a, Vector2 b, const char* name) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << name;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << name;
}
void ExpectNear(Vector3 a, Vector3 b, const char* name) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << name;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << name;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << name;
}

TEST_F(TransitionsTest, EveryTransitionEndsInItsShownOrHiddenState) {
    using D = TransitionDirection;
    using T = TransitionType;
    // The direction picks the axis. Moving out to the right ends at x = 1080 and out of the bottom
    // at y = -1920; scaling out to the left brings only x to 0, to the top only y, and to the
    // centre both. The z scale stays 1.
    const std::vector<TransitionCase> cases = {
        {"none in", T::None, D::Left, true, {}, {true, Vector2{0, 0}, {}, Vector3{1, 1, 1}}},
        {"none out", T::None, D::Left, false, {}, {false, {}, {}, Vector3{1, 1, 1}}},
        {"fade in", T::Fade, D::Left, true, {10, 20}, {true, Vector2{10, 20}, 1.f, {}}},
        {"fade out", T::Fade, D::Left, false, {10, 20}, {true, {}, 0.f, {}}},
        {"move in from left", T::Move, D::Left, true, {}, {true, Vector2{0, 0}, {}, {}}},
        {"move out right", T::Move, D::Right, false, {}, {true, Vector2{1080, 0}, {}, {}}},
        {"move out bottom", T::Move, D::Bottom, false, {}, {true, Vector2{0, -1920}, {}, {}}},
        {"move to a point", T::MoveToPoint, D::Top, true, {5, 6}, {true, Vector2{5, 6}, {}, {}}},
        {"scale in from bottom", T::Scale, D::Bottom, true, {3, 4}, {true, Vector2{3, 4}, {}, Vector3{1, 1, 1}}},
        {"scale out to left", T::Scale, D::Left, false, {3, 4}, {true, Vector2{3, 4}, {}, Vector3{0, 1, 1}}},
        {"scale out to top", T::Scale, D::Top, false, {}, {true, Vector2{0, 0}, {}, Vector3{1, 0, 1}}},
        {"scale out to centre", T::Scale, D::Center, false, {}, {true, Vector2{0, 0}, {}, Vector3{0, 0, 1}}},
    };
    for (const auto& c : cases) {
        // The cases share one window, and an earlier one may have left it inactive, scaled to 0 or
        // moved away, so these are reset before each run.
        window->GetGameObject()->SetActive(true);
        window->GetTransform()->SetLocalScale({1, 1, 1});
        window->Rect()->SetAnchoredPosition(c.position);
        auto setting = Setting(c.type, 0.2f);
        setting->Direction = c.direction;
        setting->TransitionPosition = c.position;
        setting->EaseType = tween::Ease::OutCubic;
        Run(c.show, setting);

        EXPECT_EQ(window->GetGameObject()->ActiveSelf(), c.end.active) << c.name;
        // The pivot has to be at the centre after every run, whatever the direction; otherwise the
        // same anchored position would place the window elsewhere.
        EXPECT_EQ(window->Rect()->Pivot(), (Vector2{0.5f, 0.5f})) << c.name;
        if (c.end.anchored) ExpectNear(window->Rect()->AnchoredPosition(), *c.end.anchored, c.name);
        if (c.end.alpha) EXPECT_FLOAT_EQ(window->CanvasGroup()->Alpha(), *c.end.alpha) << c.name;
        if (c.end.scale) ExpectNear(window->GetTransform()->LocalScale(), *c.end.scale, c.name);
    }
}

TEST_F(TransitionsTest, CurvesAloneDecideACustomEasedTransition) {
    auto setting = Setting(TransitionType::Scale, 0.2f);
    setting->Direction = TransitionDirection::Center;
    setting->CustomEase = true;
    // The curves end at 0.5 and 2 instead of 1, so the final scale shows that the transition keeps
    // the curve's last value and does not snap to full size. Each curve drives its own axis.
    setting->CustomEaseX = tween::AnimationCurve::Linear(0, 0, 1, 0.5f);
    setting->CustomEaseY = tween::AnimationCurve::Linear(0, 0, 1, 2.f);
    Run(true, setting);
    ExpectNear(window->GetTransform()->LocalScale(), {0.5f, 2.f, 1.f}, "custom scale");

    auto move = Setting(TransitionType::MoveToPoint, 0.2f);
    move->TransitionPosition = {100, 50};
    move->CustomEase = true;
    // With both curves ending at 1, the move arrives exactly at its target point.
    move->CustomEaseX = tween::AnimationCurve::Linear(0, 0, 1, 1);
    move->CustomEaseY = tween::AnimationCurve::Linear(0, 0, 1, 1);
    Run(true, move);
    ExpectNear(window->Rect()->AnchoredPosition(), {100, 50}, "custom move");

    auto broken = Setting(TransitionType::Move, 0.2f);
    broken->CustomEase = true;  // without curves
    auto task = TransitionFactory().Get(TransitionType::Move).Execute(true, *window, broken, data);
    // No frame is run before this check: custom easing without curves has to come back as a
    // faulted task, not as an exception thrown by Execute.
    EXPECT_TRUE(task.IsFaulted());
}

TEST(TransitionMeasures, CoefficientsAndStartPositionsFollowTheCanvas) {
    // This test does not use the fixture, so it sets up an engine loop of its own before creating
    // objects.
    engine::TestLoop loop;
    auto* go = engine::GameObject::Create("Canvas rect");
    auto* rect = engine::ui::RectTransform::Of(go);
    rect->SetSizeDelta({1080.f, 2340.f});
    WindowsTransitionController controller(std::make_shared<TransitionFactory>());
    controller.Initialize({1080.f, 1920.f, rect});
    EXPECT_FLOAT_EQ(controller.CoefficientWidth(), 0.f);
    // The rect is 2340 high against the 1920 given to Initialize, and half of that difference of
    // 420 is 210. The widths are equal, which gives 0.
    EXPECT_FLOAT_EQ(controller.CoefficientHeight(), 210.f);

    using Implementation::MoveTransition;
    const Vector2 window{1080.f, 2340.f};
    const auto& d = controller.Data();
    // Top and bottom start a full 2340 away, the height of the actual canvas, so the window begins
    // entirely outside it.
    ExpectNear(MoveTransition::StartPosition(TransitionDirection::Top, window, d), {0.f, 2340.f}, "top");
    ExpectNear(MoveTransition::StartPosition(TransitionDirection::Left, window, d), {-1080.f, 0.f}, "left");
    ExpectNear(MoveTransition::StartPosition(TransitionDirection::Bottom, window, d), {0.f, -2340.f}, "bottom");

    // Capturing starts before the unsupported direction is tried, so its message is caught.
    Tests::LogCapture log("windows");
    // The centre is not a side to enter from: the result falls back to zero and the log names the
    // direction.
    ExpectNear(MoveTransition::StartPosition(TransitionDirection::Center, window, d), {0.f, 0.f}, "centre");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Not support transition: Center"}));
}

TEST(TransitionFactoryTest, KnowsEveryTypeAndRefusesOthers) {
    TransitionFactory factory;
    // The six values from 0 to 5 must each have a transition.
    for (int t = 0; t <= 5; ++t) EXPECT_NO_THROW(factory.Get(static_cast<TransitionType>(t)));
    try {
        // 9 is outside that range, and the message must carry the number because there is no name
        // for it.
        factory.Get(static_cast<TransitionType>(9));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not implemented for type: 9");
    }
}

}  // namespace
}  // namespace windows_test
