/*
 * Plays the demo scene frame by frame until its director has finished one round, noting the
 * largest number of popups and stacked windows seen at once. Afterwards it destroys the director
 * and waits for the window system to disappear.
 */
#include "WindowsFixture.h"

#include "packages/windows/Demo/DemoPopupView.h"
#include "packages/windows/Demo/DemoWindowView.h"
#include "packages/windows/Demo/WindowsDemo.h"
#include "packages/windows/Demo/WindowsDemoDirector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace windows_test {
namespace {

using namespace Windows::Demo;

TEST_F(WindowsTest, TheDemoPlaysEveryTransitionAndBothStackedWindows) {
    WindowsDemo::Register();
    engine::SceneManager::LoadScene(WindowsDemo::SceneName);
    Step();
    auto* director = engine::GameObject::FindObjectOfType<WindowsDemoDirector>();
    ASSERT_NE(director, nullptr);

    int mostPopups = 0;
    int mostStacked = 0;
    // The frame limit turns a demo that hangs into a failed check on Rounds instead of an endless
    // test.
    for (int frame = 0; frame < 3000 && director->Rounds() == 0; ++frame) {
        Step();
        mostPopups =
            std::max(mostPopups, static_cast<int>(engine::GameObject::FindObjectsOfType<DemoPopupView>().size()));
        // Inactive windows count here, since A may be hidden while B lies over it.
        mostStacked =
            std::max(mostStacked, static_cast<int>(engine::GameObject::FindObjectsOfType<DemoWindowView>(true).size()));
    }
    EXPECT_EQ(director->Rounds(), 1);
    EXPECT_EQ(mostPopups, 1) << "one popup at a time over the stacked window";
    EXPECT_EQ(mostStacked, 2) << "B stacked over A";
    Step();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<DemoPopupView>(true).empty())
        << "even the failed Block popup is closed";

    // Leaving the scene ends the loop and the window system with it.
    engine::Object::Destroy(director->GetGameObject());
    // Teardown may take several frames, so it gets up to ten and stops waiting as soon as the
    // container is gone.
    for (int frame = 0; frame < 10 && !engine::GameObject::FindObjectsOfType<Windows::WindowsContainer>(true).empty();
         ++frame)
        Step();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<Windows::WindowsContainer>(true).empty());
}

}  // namespace
}  // namespace windows_test
