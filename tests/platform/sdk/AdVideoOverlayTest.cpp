/*
 * Runs the video overlay frame by frame and checks the single answer it gives: true when the
 * countdown ends or the second button is pressed, false for the first button. Viewer yields a
 * function that takes the ad format and the answer callback.
 */
#include "platform/engine/GameObject.h"
#include "platform/sdk/Mediation/AdVideoOverlay.h"
#include "platform/ui/Button.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using sdk::AdVideoOverlay;

TEST(AdVideoOverlay, TheCountdownRunningOutCompletesTheVideo) {
    Tests::FrameLoop loop;
    std::optional<bool> watched;
    AdVideoOverlay::Viewer(1.f)(sdk::AdFormat::Rewarded, [&](bool w) { watched = w; });
    ASSERT_NE(engine::GameObject::Find(AdVideoOverlay::ObjectName), nullptr);
    // 30 frames fall short of the one-second countdown and 70 pass it. The check between them asks
    // whether the optional is still empty, not whether it holds false.
    loop.Step(30);
    EXPECT_FALSE(watched);
    loop.Step(40);
    EXPECT_EQ(watched, true);
    loop.Step();
    EXPECT_EQ(engine::GameObject::Find(AdVideoOverlay::ObjectName), nullptr) << "gone with the video";
}

TEST(AdVideoOverlay, SkipEndsItUnwatchedAndCompleteWatched) {
    for (const bool complete : {false, true}) {
        Tests::FrameLoop loop;
        int answers = 0;
        std::optional<bool> watched;
        AdVideoOverlay::Viewer()(sdk::AdFormat::Interstitial, [&](bool w) {
            watched = w;
            ++answers;
        });
        loop.Step();
        auto* root = engine::GameObject::Find(AdVideoOverlay::ObjectName);
        ASSERT_NE(root, nullptr);
        const auto buttons = root->GetComponentsInChildren<engine::ui::Button>();
        ASSERT_EQ(buttons.size(), 2u);
        buttons[complete ? 1 : 0]->OnClick().Invoke();
        // A second press must neither change the first answer nor add another.
        buttons[1]->OnClick().Invoke();
        loop.Step(400);
        EXPECT_EQ(watched, complete);
        EXPECT_EQ(answers, 1) << "one answer per video";
    }
}

}  // namespace
