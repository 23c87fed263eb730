/*
 * Checks how CamerasProvider stores cameras by kind and hands them back by class. A lookup
 * succeeds when the kind is registered, its camera still exists and it has the class of the
 * caller's pointer; otherwise the pointer comes back null. The log messages are checked as well,
 * so each test captures the log around the calls that matter.
 */
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/View/GameCameraView.h"
#include "UI/Components/UiCameraView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TestLoop.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Game::Camera::CamerasType;
using Game::Camera::Providers::CamerasProvider;

// Matches the text anywhere in a line, so whatever surrounds the message does not matter.
bool Logged(const Tests::LogCapture& log, const std::string& text) {
    return std::any_of(log.Lines().begin(), log.Lines().end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(CamerasProvider, TryGetCameraFindsARegisteredCameraOfTheAskedClassOnly) {
    engine::TestLoop loop;
    auto* ui = engine::GameObject::Create("ui")->AddComponent<UI::Components::UiCameraView>();
    CamerasProvider provider;
    provider.RegisterCamera(CamerasType::UiCamera, ui);

    struct Case {
        const char* name;
        CamerasType type;
        // Picks the type of the output pointer, which is how a caller states the class it wants.
        bool asUi;  // else as GameCameraView
        bool found;
        const char* log;  // expected text, or null for none
    };
    // Two kinds of miss are told apart: a registered camera of another class is refused silently,
    // while a kind without a camera is logged by name.
    const Case cases[] = {
        {"registered, right class", CamerasType::UiCamera, true, true, nullptr},
        {"registered, wrong class", CamerasType::UiCamera, false, false, nullptr},
        {"absent kind", CamerasType::GameCamera, false, false, "No camera type for GameCamera found."},
        {"absent map kind", CamerasType::GlobalMapUiCamera, true, false, "No camera type for GlobalMapUiCamera found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so a message from one row cannot satisfy or fail the next.
        Tests::LogCapture log;
        bool found = false;
        if (c.asUi) {
            UI::Components::UiCameraView* camera = ui;  // must be cleared on a miss
            found = provider.TryGetCamera(c.type, camera);
            EXPECT_EQ(camera, found ? ui : nullptr);
        } else {
            Game::Camera::View::GameCameraView* camera = nullptr;
            found = provider.TryGetCamera(c.type, camera);
            EXPECT_EQ(camera, nullptr);
        }
        EXPECT_EQ(found, c.found);
        if (c.log) {
            EXPECT_TRUE(Logged(log, c.log));
            EXPECT_TRUE(Logged(log, "CoreLogs")) << "on the core channel";
        } else {
            // The streamed front() is evaluated only when the check fails, and then there is at
            // least one line.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        }
    }
}

TEST(CamerasProvider, ASecondCameraOfAKindKeepsTheFirstUntilTheFirstIsGone) {
    engine::TestLoop loop;
    auto* first = engine::GameObject::Create("first")->AddComponent<UI::Components::UiCameraView>();
    auto* second = engine::GameObject::Create("second")->AddComponent<UI::Components::UiCameraView>();
    CamerasProvider provider;
    provider.RegisterCamera(CamerasType::UiCamera, first);
    {
        // The inner scope limits the capture to the refused registration.
        Tests::LogCapture log;
        provider.RegisterCamera(CamerasType::UiCamera, second);
        EXPECT_TRUE(Logged(log, "Camera type for UiCamera already exists."));
    }
    UI::Components::UiCameraView* camera = nullptr;
    ASSERT_TRUE(provider.TryGetCamera(CamerasType::UiCamera, camera));
    EXPECT_EQ(camera, first);

    // A camera destroyed with its objects no longer holds the kind.
    engine::Object::DestroyImmediate(first->GetGameObject());
    // Nothing unregisters the camera; the provider has to notice by itself that the object is
    // gone.
    EXPECT_FALSE(provider.TryGetCamera(CamerasType::UiCamera, camera));
    // The same call that was refused above now succeeds, because the kind is free.
    provider.RegisterCamera(CamerasType::UiCamera, second);
    ASSERT_TRUE(provider.TryGetCamera(CamerasType::UiCamera, camera));
    EXPECT_EQ(camera, second);
}

}  // namespace
