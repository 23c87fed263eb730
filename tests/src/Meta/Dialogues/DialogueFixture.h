/*
 * Builds the dialogue stack that the service and view tests share, from portraits and a window
 * prefab up to the service, without the game's own setup. SetUp wires it from the bottom: prefabs
 * are registered, the pool clones the window prefab, the factories use the pool and the container,
 * and the provider and service sit on top. Tests either go through the service or take a bare view
 * with PreparedView, and advance time by stepping the frame loop.
 */
#pragma once

#include "Meta/Dialogues/Configs/CharacterDatabase.h"
#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/Factories/DialogueFactory.h"
#include "Meta/Dialogues/Factories/DialogueWindowFactory.h"
#include "Meta/Dialogues/Pools/DialogueWindowPool.h"
#include "Meta/Dialogues/Services/DialogueProvider.h"
#include "Meta/Dialogues/Services/DialogueService.h"
#include "Meta/Dialogues/View/DialogueTemplates.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "platform/di/Container.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace DialogueTests {

using namespace Meta::Dialogues;

/// A dialogue window pool, its factories and the service, over portraits of two
/// characters: the robot (regular, joy) and an unknown one.
class DialogueFixture : public ::testing::Test {
protected:
    // The order is fixed by lookups: portraits must be registered before FindPrefab asks for them,
    // and the window before the pool is given its prefab.
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        View::DialogueTemplates::RegisterPortraits();
        auto characters = std::make_shared<Configs::CharacterDatabase>();
        auto portrait = [](const char* name) {
            return engine::Resources::FindPrefab(std::string(View::DialogueTemplates::PortraitFolder) + name);
        };
        // The unknown character borrows a third robot picture, so its portrait differs from the
        // two that belong to the robot.
        characters->Characters = {
            {{CharacterId::Robot, CharacterPose::Neutral, CharacterEmotion::Regular},
             portrait("robot_neutral_regular")},
            {{CharacterId::Robot, CharacterPose::Neutral, CharacterEmotion::Joy}, portrait("robot_neutral_joy")},
            {{CharacterId::Unknown, CharacterPose::Unknown, CharacterEmotion::Unknown},
             portrait("robot_neutral_dislike")},
        };
        // The member points to a const database, so the entries have to be filled in through the
        // local pointer first.
        _characters = characters;
        View::DialogueTemplates::RegisterWindow(_characters);
        pool = std::make_shared<Pools::DialogueWindowPool>(
            engine::Resources::FindPrefab(View::DialogueTemplates::WindowPath));
        windows = std::make_shared<Factories::DialogueWindowFactory>(pool, nullptr);
        provider = std::make_shared<Services::DialogueProvider>(std::make_shared<Factories::DialogueFactory>(container),
                                                                windows);
        service = std::make_shared<Services::DialogueService>(provider);
    }

    static Configs::DialogueStep Step(std::string phrase, CharacterEmotion emotion = CharacterEmotion::Regular,
                                      CharacterId id = CharacterId::Robot) {
        Configs::DialogueStep step;
        // For an id other than Robot the emotion argument is ignored and pose and emotion become
        // Unknown, which matches the third entry. For the robot only Regular and Joy have a
        // portrait here.
        step.Character = {id, id == CharacterId::Robot ? CharacterPose::Neutral : CharacterPose::Unknown,
                          id == CharacterId::Robot ? emotion : CharacterEmotion::Unknown};
        step.Phrase = std::move(phrase);
        return step;
    }

    static std::shared_ptr<const Configs::DialogueConfig> Dialogue(std::vector<Configs::DialogueStep> steps) {
        auto config = std::make_shared<Configs::DialogueConfig>();
        config->Steps = std::move(steps);
        return config;
    }

    /// A window straight from the pool with its view ready for `first`.
    View::DialogueView& PreparedView(const Configs::DialogueStep& first) {
        auto* window = windows->CreateWindow();
        // The caller gets only the view, so the window is remembered for handing back to the pool.
        // A second call overwrites it.
        lastWindow = window;
        auto* view = window->Dialogue();
        view->ShowContent();
        // Preparing needs the first step that will be played, since the view is set up for that
        // step's speaker.
        view->Prepare(first);
        return *view;
    }

    /// Frames a tween of `seconds` needs, with one to spare.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.f) + 2; }

    View::DialogueWindow* lastWindow = nullptr;
    // Declared ahead of the pool, factories and service, so it is destroyed after them.
    Tests::FrameLoop loop;
    di::Container container;
    std::shared_ptr<const Configs::CharacterDatabase> _characters;
    std::shared_ptr<Pools::DialogueWindowPool> pool;
    std::shared_ptr<Factories::DialogueWindowFactory> windows;
    std::shared_ptr<Services::DialogueProvider> provider;
    std::shared_ptr<Services::DialogueService> service;
};

}  // namespace DialogueTests
