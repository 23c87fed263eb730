/*
 * Checks how pointer events become touches, mouse buttons and wheel movement. Each test feeds
 * events to the static Input calls, runs one frame, and only then reads the state, because phases
 * and deltas are worked out per frame. Touches are read by index, which is separate from the
 * finger id.
 */
#include "EngineFixture.h"

#include "platform/engine/Input.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

using InputTest = EngineTest;

TEST_F(InputTest, TouchPhasesFollowTheFingerFrameByFrame) {
    struct Step {
        std::function<void()> feed;
        int count;
        TouchPhase phase;
        Vector2 position, delta;
        bool held, down, up;
    };
    // The steps follow one finger and build on each other, so their order matters. The mouse
    // button expectations show that finger 0 also acts as button 0.
    const std::vector<Step> steps = {
        {[] {
             Input::PointerDown(0, {10, 20});
         },
         1,
         TouchPhase::Began,
         {10, 20},
         {0, 0},
         true,
         true,
         false},
        {[] {}, 1, TouchPhase::Stationary, {10, 20}, {0, 0}, true, false, false},
        {[] {
             // Two moves in one frame count as one: the delta runs from the last frame's position,
             // (15, 25) - (10, 20) = (5, 5).
             Input::PointerMove(0, {12, 20});
             Input::PointerMove(0, {15, 25});
         },
         1,
         TouchPhase::Moved,
         {15, 25},
         {5, 5},
         true,
         false,
         false},
        {[] {
             // The lifted finger is still reported for this frame, with its last movement of (1,
             // 0), and is gone in the next.
             Input::PointerUp(0, {16, 25});
         },
         1,
         TouchPhase::Ended,
         {16, 25},
         {1, 0},
         false,
         false,
         true},
        {[] {}, 0, TouchPhase::Began, {}, {}, false, false, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].feed();
        Frames(1);
        ASSERT_EQ(Input::TouchCount(), steps[i].count) << "step " << i;
        EXPECT_EQ(Input::GetMouseButton(0), steps[i].held) << "step " << i;
        EXPECT_EQ(Input::GetMouseButtonDown(0), steps[i].down) << "step " << i;
        EXPECT_EQ(Input::GetMouseButtonUp(0), steps[i].up) << "step " << i;
        // Without a touch there is no phase or position to compare.
        if (!steps[i].count) continue;
        const auto t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, steps[i].phase) << "step " << i;
        EXPECT_EQ(t.position, steps[i].position) << "step " << i;
        EXPECT_EQ(t.deltaPosition, steps[i].delta) << "step " << i;
    }
}

TEST_F(InputTest, SeveralFingersCancelAndWheel) {
    Input::PointerDown(0, {1, 1});
    Input::PointerDown(3, {50, 50});
    Input::Scroll({0, 2});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    // The mouse position follows the pointer that went down last.
    EXPECT_EQ(Input::MousePosition(), (Vector2{50, 50}));
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 2}));
    // A cancelled finger stays listed for one frame as Canceled, then the count drops to 1.
    Input::PointerCancel(3);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0})) << "wheel lasts one frame";
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(7).fingerId, 0) << "out of range answers an empty touch";
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsATouch) {
    engine::Input::PointerDown(0, {10, 10});
    engine::Input::PointerDown(1, {50, 50});
    Frames(1);
    EXPECT_EQ(engine::Input::TouchCount(), 2);
    engine::Input::SetMultiTouchEnabled(false);
    // Both fingers are still down; the setting also applies to touches that began before it
    // changed.
    Frames(1);
    EXPECT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    engine::Input::SetMultiTouchEnabled(true);
}

}  // namespace
