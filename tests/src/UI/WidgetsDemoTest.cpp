/*
 * Loads the widgets demo scene in a stepped frame loop and searches the scene's Text objects for
 * expected strings, first after 60 frames and again after 120 more, when the scripted drop must
 * have reported its result.
 */
#include "UI/WidgetsDemo.h"

#include "tests/support/FrameLoop.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool AnyTextHas(const std::string& needle) {
    for (auto* t : engine::GameObject::FindObjectsOfType<engine::ui::Text>())
        if (t->GetText().find(needle) != std::string::npos) return true;
    return false;
}

TEST(WidgetsDemoTest, SceneShowsItsWidgetsAndTheScriptedDropLands) {
    Tests::FrameLoop loop;
    engine::Screen::SetSize(540, 960);
    // Registration comes first because the load below asks for the scene by name.
    UI::WidgetsDemo::Register();
    engine::SceneManager::LoadScene(UI::WidgetsDemo::SceneName);
    loop.Step(60);
    EXPECT_TRUE(AnyTextHas("<sprite=0>")) << "the inline icon text";
    EXPECT_TRUE(AnyTextHas("1.23K"));
    EXPECT_TRUE(AnyTextHas("PLANET 2"));
    EXPECT_TRUE(AnyTextHas("12") || AnyTextHas("1.25K"));
    loop.Step(120);
    EXPECT_TRUE(AnyTextHas("card 3 dropped in the slot"));
}

}  // namespace
