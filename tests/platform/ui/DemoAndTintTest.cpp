/*
 * Runs controls through the whole loop, from pointer input to tint, drawn passes and text. One
 * test follows a button through its states, the other loads the demo scene and taps in it. Input
 * is queued first and takes effect in the following Step(), so a press and its release are given
 * separate steps.
 */
#include "UiFixture.h"

#include "platform/engine/NullRenderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDemo.h"

#include <algorithm>

using engine::GameObject;
using engine::Input;
using namespace engine::ui;

TEST_F(UiTest, ButtonTintFollowsItsState) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Button", canvas->GetGameObject(), {0, 0}, {300, 120});
    auto* button = image->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    // Without a fade the tint reaches its target at once and can be compared exactly.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    Step();
    EXPECT_EQ(image->Tint(), colors.normalColor);
    Input::PointerDown(0, {540, 960});
    Step(2);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(image->Tint(), colors.pressedColor);
    Input::PointerUp(0, {540, 960});
    Step(2);
    EXPECT_EQ(image->Tint(), colors.normalColor);
    button->SetInteractable(false);
    Step();
    EXPECT_EQ(image->Tint(), colors.disabledColor);
}

TEST_F(UiTest, DemoSceneRunsAndDrawsItsCanvas) {
    engine::Screen::SetSize(540, 960);
    UiDemo::Register();
    engine::SceneManager::LoadScene(UiDemo::SceneName);
    // Sixty steps also show that the scene keeps running, not just that it loads.
    Step(60);
    const auto& passes = Loop().Renderer().Passes();
    EXPECT_NE(std::find(passes.begin(), passes.end(), "UI:Canvas"), passes.end());
    EXPECT_GT(Loop().Renderer().QuadCount(), 50u);
    auto* slider = GameObject::FindObjectOfType<Slider>();
    ASSERT_NE(slider, nullptr);
    // Tapping the first button writes its name into the status line.
    Input::PointerDown(0, {105, 960 - 192});
    Step();
    Input::PointerUp(0, {105, 960 - 192});
    Step();
    bool pressed = false;
    for (Text* t : GameObject::FindObjectsOfType<Text>())
        pressed = pressed || t->GetText().find("pressed") != std::string::npos;
    EXPECT_TRUE(pressed);
}
