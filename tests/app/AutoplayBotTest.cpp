/*
 * Drives the autoplay bot frame by frame against a test world and checks what reaches the game:
 * joystick movement during a run, button clicks outside one. BotWorld supplies the ship, the core
 * and a switch that makes the run's world vanish, while ButtonBoard supplies buttons that count
 * their clicks. Tutorial and talent state come from callbacks that the tests feed by hand. Each
 * test sets the scene, steps some frames and then compares the bot's own counters with the game's
 * state, so both sides of the input path are covered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "AutoplayBot.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Input/Ecs/Components/DisableInputRequest.h"
#include "Game/Input/Ecs/Components/EnableInputRequest.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelState.h"
#include "Infrastructure/SceneTransition/SceneTransitionController.h"
#include "Infrastructure/SceneTransition/SceneTransitionPanel.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "tests/src/Game/Input/InputTestWorld.h"

namespace {

using engine::Vector2;
using InputTest::InputTestWorld;

// A run world whose input entity and joystick are the game's own, with a ship and the
// core placed in the world, and the bot looking at it.
struct BotWorld : InputTestWorld {
    // Members are initialised in this order: the ship and the core exist before the bot is built.
    Game::Player::View::PlayerView* ship = AddShip();
    ecs::Entity core = AddCore({0.f, 0.f});
    bool worldLoaded = true;
    // The callback captures this, so a BotWorld must stay where it was built. A null result tells
    // the bot that no run is loaded.
    app::AutoplayBot bot{[this]() -> Ecs::MainAspect* { return worldLoaded ? &Aspect() : nullptr; }};

    // The core is an entity with a tag, a block id and a reference to a scene part. The part's
    // transform holds the position, which is why PlaceCore moves the transform and leaves the
    // entity alone.
    ecs::Entity AddCore(Vector2 at) {
        auto* go = engine::GameObject::Create("core");
        go->GetTransform()->SetPosition({at.x, at.y, 0.f});
        const ecs::Entity e = Aspect().CoreTag.NewEntity();
        Aspect().BlockId.Add(e);
        Aspect().Block.Add(e).Reference = go->AddComponent<Game::Blocks::View::BlockPart>();
        return e;
    }
    void PlaceCore(Vector2 at) { Aspect().Block.Get(core).Reference->GetTransform()->SetPosition({at.x, at.y, 0.f}); }
    // The bot looks after a frame; what it queued lands in the next one.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            bot.Step();
            Frame();
        }
    }
    // Marks the run as completed while its world stays loaded, so the bot has to notice the end
    // from the component and not from a missing world.
    void EndRun() {
        const ecs::Entity level = Aspect().LevelState.NewEntity();
        Aspect().LevelCompleted.Add(level);
    }
};

TEST(AutoplayBot, DragsTheJoystickTowardTheCoreAtFullStrength) {
    struct Case {
        const char* name;
        Vector2 ship;
        Vector2 core;
        float rotation;  // of the ship's body: 0 noses up, 90 left
        Vector2 value;
    };
    // Expected values are unit vectors from ship to core. In the diagonal case the offset is (3,
    // 4) with length 5, which gives (0.6, 0.8). The second and last cases share their positions
    // and differ only in rotation, so the sideways drag in the last one comes from the nose alone.
    const Case cases[] = {
        {"core to the right", {0.f, 0.f}, {12.f, 0.f}, 0.f, {1.f, 0.f}},
        {"core below", {3.f, 8.f}, {3.f, -2.f}, 90.f, {0.f, -1.f}},
        {"diagonal", {-3.f, -4.f}, {0.f, 0.f}, 0.f, {0.6f, 0.8f}},
        // A drag straight behind the nose would not turn it: across it first.
        {"nose away from the core", {3.f, 8.f}, {3.f, -2.f}, 0.f, {1.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps RunsStarted at 1 and lets no earlier touch leak in.
        BotWorld w;
        w.ship->GetTransform()->SetPosition({c.ship.x, c.ship.y, 0.f});
        w.ship->RigidBody().SetRotation(c.rotation);
        w.PlaceCore(c.core);
        w.Frames(3);
        EXPECT_EQ(w.bot.RunsStarted(), 1);
        EXPECT_TRUE(w.Movement().HasTouch);
        EXPECT_NEAR(w.Movement().Value.x, c.value.x, 1e-4f);
        EXPECT_NEAR(w.Movement().Value.y, c.value.y, 1e-4f);
    }
}

TEST(AutoplayBot, FollowsTheCoreAsTheShipMoves) {
    BotWorld w;
    // At 45 degrees the nose is 135 degrees off both directions used below, right and down, so
    // neither one triggers the sideways drag made for a core straight behind.
    w.ship->RigidBody().SetRotation(45.f);  // nose up and left: never straight away from the core
    w.ship->GetTransform()->SetPosition({-10.f, 0.f, 0.f});
    w.Frames(3);
    EXPECT_NEAR(w.Movement().Value.x, 1.f, 1e-4f);
    w.ship->GetTransform()->SetPosition({0.f, 10.f, 0.f});
    // One frame is enough here because the finger is already down and only has to move.
    w.Frames(1);
    EXPECT_NEAR(w.Movement().Value.x, 0.f, 1e-4f);
    EXPECT_NEAR(w.Movement().Value.y, -1.f, 1e-4f);
}

TEST(AutoplayBot, LetsTheShipFallOnceItsNoseIsOnTheCoreAndSteersAgainWhenItDrifts) {
    // The core straight below; the nose `off` degrees from straight down.
    BotWorld w;
    w.ship->GetTransform()->SetPosition({0.f, 10.f, 0.f});
    // Rotation 180 points the nose straight down at the core, so `off` is exactly the angle
    // between nose and core.
    const auto nose = [&](float off) { w.ship->RigidBody().SetRotation(180.f + off); };
    // The ship keeps falling: it moves a little every frame.
    float y = 10.f;
    // Six steps of three frames lower the ship by 0.9 in all, from 10 to 9.1. It stays straight
    // above the core, so the angle set by nose() holds, and the steady motion keeps the bot from
    // taking it for stuck.
    const auto fall = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            y -= 0.05f;
            w.ship->GetTransform()->SetPosition({0.f, y, 0.f});
            w.Frames(1);
        }
    };
    struct Step {
        const char* name;
        float off;
        bool touch;
    };
    // Let go within about 6 degrees, steer again past about 11: in between the finger keeps
    // what it was doing.
    const Step steps[] = {
        {"turned away", 30.f, true},       {"nearly on the core", 8.f, true}, {"on the core", 3.f, false},
        {"drifting a little", 8.f, false}, {"drifted", 15.f, true},           {"back on the core", -2.f, false},
    };
    // The steps share one world and their order matters: 8 degrees appears twice, with the finger
    // still down after 30 and still up after 3. Run alone, such a step would not show which state
    // was kept.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        nose(step.off);
        fall(3);
        // HasTouch is what the game received and FingerDown is what the bot believes; they must
        // agree after every step.
        EXPECT_EQ(w.Movement().HasTouch, step.touch);
        EXPECT_EQ(w.bot.FingerDown(), step.touch);
    }
    EXPECT_GT(w.bot.FallingFrames(), 0);
    EXPECT_EQ(w.bot.Pushes(), 0) << "a falling ship needs no push";
}

TEST(AutoplayBot, PushesAShipThatRestsOnABlockThenLetsItFallAgain) {
    BotWorld w;
    w.ship->GetTransform()->SetPosition({0.f, 6.f, 0.f});
    w.ship->RigidBody().SetRotation(180.f);  // nose on the core below
    // The ship is not moved in these frames, so the bot's count of still frames climbs to the
    // limit without passing it.
    w.Frames(app::AutoplayBot::StillFrames);
    EXPECT_FALSE(w.Movement().HasTouch) << "falling, still for just under the limit";
    EXPECT_EQ(w.bot.Pushes(), 0);
    w.Frames(2);
    ASSERT_EQ(w.bot.Pushes(), 1);
    // The push has been counted by now; one more frame makes sure its touch has arrived in the
    // movement component.
    w.Frames(1);
    EXPECT_TRUE(w.Movement().HasTouch);
    EXPECT_NEAR(w.Movement().Value.y, -1.f, 1e-4f) << "pushed toward the core";
    // The push moves the ship on; then it falls again.
    for (int i = 0; i < app::AutoplayBot::PushFrames; ++i) {
        // Each frame lowers the ship by a further 0.05, from 5.95 on, so it no longer counts as
        // resting. Left at 6, it could earn a second push and break the final count.
        w.ship->GetTransform()->SetPosition({0.f, 6.f - 0.05f * static_cast<float>(i + 1), 0.f});
        w.Frames(1);
    }
    EXPECT_FALSE(w.Movement().HasTouch) << "falling again after the push";
    EXPECT_EQ(w.bot.Pushes(), 1);
}

TEST(AutoplayBot, WaitsForInputAndLetsGoWhenTheRunEnds) {
    BotWorld w;
    // Input off (the ship still departing): no finger.
    w.Aspect().DisableInputRequest.NewEntity();
    // The system is run by hand so that the request is handled before the bot takes its first
    // look.
    Game::Input::Ecs::Systems::DisableInputSystem{w.Aspect()}.Run();
    w.Frames(5);
    EXPECT_EQ(w.bot.RunsStarted(), 0);
    EXPECT_FALSE(w.bot.FingerDown());
    // Checks the engine's input as well, since the bot's own flag would not reveal a touch that
    // was left behind there.
    EXPECT_EQ(engine::Input::TouchCount(), 0);

    w.Aspect().EnableInputRequest.NewEntity();
    Game::Input::Ecs::Systems::EnableInputSystem{w.Aspect()}.Run();
    // Left of the core, the ship has a clear direction to steer in once input is back.
    w.ship->GetTransform()->SetPosition({-5.f, 0.f, 0.f});
    w.Frames(3);
    EXPECT_EQ(w.bot.RunsStarted(), 1);
    EXPECT_TRUE(w.Movement().HasTouch);

    w.EndRun();
    // Two frames let the bot see the completed level and the lifted finger reach the movement
    // component.
    w.Frames(2);
    EXPECT_EQ(w.bot.RunsEnded(), 1);
    EXPECT_FALSE(w.bot.FingerDown());
    EXPECT_FALSE(w.Movement().HasTouch);
    // A released joystick must also drop its last direction, so the value is compared with exactly
    // zero.
    EXPECT_EQ(w.Movement().Value.x, 0.f);
}

TEST(AutoplayBot, InputThatGoesOffAndOnWithinARunStartsNoSecondRun) {
    BotWorld w;
    w.ship->GetTransform()->SetPosition({-5.f, 0.f, 0.f});
    w.Frames(3);
    // ASSERT stops the test here if no run began, since the later counts would then mean nothing.
    ASSERT_EQ(w.bot.RunsStarted(), 1);

    w.Aspect().DisableInputRequest.NewEntity();
    Game::Input::Ecs::Systems::DisableInputSystem{w.Aspect()}.Run();
    w.Frames(3);
    // With input off the finger has to lift even though the run itself goes on.
    EXPECT_FALSE(w.bot.FingerDown());
    w.Aspect().EnableInputRequest.NewEntity();
    Game::Input::Ecs::Systems::EnableInputSystem{w.Aspect()}.Run();
    w.Frames(3);
    EXPECT_EQ(w.bot.RunsStarted(), 1) << "the same run steers on";
    EXPECT_TRUE(w.Movement().HasTouch);

    // The next run's world counts again.
    w.worldLoaded = false;
    // The bot has to see the world missing for a while. The same world then returns, so it is this
    // gap and not a new object that makes the second run count.
    w.Frames(2);
    w.worldLoaded = true;
    w.Frames(3);
    EXPECT_EQ(w.bot.RunsStarted(), 2);
}

TEST(AutoplayBot, OutsideARunTapsTheFirstNamedButtonThatIsThere) {
    BotWorld w;
    w.worldLoaded = false;
    // The buttons hang under the HUD canvas that the test world already has, found by its name.
    auto* canvas = engine::GameObject::Find("Hud");
    auto addButton = [&](const char* name, Vector2 at) {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(canvas->GetTransform(), false);
        auto* rect = engine::ui::RectTransform::Of(go);
        rect->SetSizeDelta({120.f, 80.f});
        rect->SetAnchoredPosition(at);
        go->AddComponent<engine::ui::Image>();
        return go->AddComponent<engine::ui::Button>();
    };
    int plays = 0, others = 0;
    // Created before the play button yet never expected to be tapped, which shows that creation
    // order does not decide the choice.
    addButton("SettingsButton", {-300.f, 700.f})->OnClick().AddListener([&] { ++others; });
    auto* play = addButton("PlayButton", {0.f, -600.f});  // any case
    play->OnClick().AddListener([&] { ++plays; });

    w.Frames(3);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(w.bot.Taps(), 1);
    // The first tap fell within the three frames above, so one more interval brings exactly one
    // further tap.
    w.Frames(app::AutoplayBot::TapInterval);
    EXPECT_EQ(plays, 2) << "taps again while no run starts";

    play->SetInteractable(false);
    // Two intervals would leave room for at least one more tap if the bot ignored the disabled
    // state.
    w.Frames(app::AutoplayBot::TapInterval * 2);
    EXPECT_EQ(plays, 2) << "a button that cannot be pressed is left alone";

    auto* overlayRoot = engine::GameObject::Create("Overlay");
    Infrastructure::SceneTransition::SceneTransitionPanel::Build(*overlayRoot);
    auto* overlay = overlayRoot->GetComponent<Infrastructure::SceneTransition::SceneTransitionController>();
    w.Frames(1);  // the overlay starts hidden
    overlay->canvas->SetEnabled(true);
    // The button is made pressable again while the overlay shows, so only the overlay can be what
    // holds the bot back.
    play->SetInteractable(true);
    w.Frames(app::AutoplayBot::TapInterval * 2);
    EXPECT_EQ(plays, 2) << "no taps while a scene change covers the screen";
    overlay->canvas->SetEnabled(false);
    // The tap interval ran out long ago under the overlay, so the next tap comes at once and needs
    // no further wait.
    w.Frames(2);
    EXPECT_EQ(plays, 3);
}

// Buttons on the run's HUD canvas, counting their clicks.
struct ButtonBoard {
    std::map<std::string, int> clicks;
    std::map<std::string, engine::ui::Button*> buttons;

    // The listener captures the board by pointer, so the board must not move and must outlive the
    // clicks. The name is captured by copy because the parameter is only a reference.
    engine::ui::Button* Add(const std::string& name, Vector2 at) {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(engine::GameObject::Find("Hud")->GetTransform(), false);
        auto* rect = engine::ui::RectTransform::Of(go);
        rect->SetSizeDelta({120.f, 80.f});
        rect->SetAnchoredPosition(at);
        go->AddComponent<engine::ui::Image>();
        auto* button = go->AddComponent<engine::ui::Button>();
        button->OnClick().AddListener([this, name] { ++clicks[name]; });
        buttons[name] = button;
        return button;
    }
    // Gives the centre in screen coordinates, the form in which the guide and talent callbacks
    // report their points. An unknown name throws from at() instead of adding an empty entry.
    Vector2 At(const std::string& name) const {
        return engine::ui::RectTransform::Of(buttons.at(name)->GetGameObject())->ScreenRect().Center();
    }
};

TEST(AutoplayBot, FollowsATutorialAndTapsNothingElseWhileItHoldsTheScreen) {
    BotWorld w;
    w.worldLoaded = false;
    ButtonBoard board;
    board.Add("playButton", {0.f, -600.f});
    board.Add("Box", {0.f, 0.f});         // a dialogue's box
    board.Add("Target", {300.f, 300.f});  // what the hand points at, on no list of the bot
    app::TutorialGuide guide;
    // The callback returns a copy of the local guide whenever it is asked, so each edit to `guide`
    // below is what the bot sees from the next frame on.
    w.bot.SetGuideSource([&] { return guide; });

    guide.busy = true;  // a shade, or a hand not drawn yet
    w.Frames(app::AutoplayBot::TapInterval * 2);
    EXPECT_EQ(board.clicks["playButton"], 0) << "waits while a tutorial holds the screen";

    guide.dialogue = board.At("Box");
    // Dialogue and hand are set together on purpose, to show which of them the bot serves first.
    guide.hand = board.At("Target");
    // No tap happened during the busy wait, so the interval is already over and three frames are
    // enough.
    w.Frames(3);
    EXPECT_EQ(board.clicks["Box"], 1) << "the robot's phrase is moved on before the hand is followed";
    EXPECT_EQ(board.clicks["Target"], 0);
    w.Frames(app::AutoplayBot::TapInterval);
    EXPECT_EQ(board.clicks["Box"], 2) << "a phrase a tap interval after the last tap";

    guide.dialogue.reset();
    w.Frames(app::AutoplayBot::TapInterval);
    EXPECT_EQ(board.clicks["Target"], 1) << "the hand's fingertip is tapped through the input";
    EXPECT_EQ(w.bot.HandTaps(), 1);
    EXPECT_EQ(w.bot.DialogueTaps(), 2);

    // Clears busy and the hand together; either one left set would keep the bot from the play
    // button.
    guide = {};
    w.Frames(app::AutoplayBot::TapInterval);
    EXPECT_EQ(board.clicks["playButton"], 1) << "with the tutorial gone the bot plays on";
    EXPECT_EQ(board.clicks["Target"], 1);
}

TEST(AutoplayBot, BuysTheTalentAMissionAsksForThroughTheTalentsWindow) {
    BotWorld w;
    w.worldLoaded = false;
    ButtonBoard board;
    // The board's size sets each height: -600, -450, -300, -150 and 0. Steps of 150 between
    // buttons 80 high leave gaps of 70, so a tap can hit only one of them.
    for (const char* name : {"playButton", "talentsButton", "Node", "BuyButton", "ExitButton"})
        board.Add(name, {0.f, static_cast<float>(board.buttons.size()) * 150.f - 600.f});
    app::TalentToBuy sight;
    w.bot.SetTalentSource([&] { return sight; });
    struct Case {
        const char* what;
        bool windowOpen;
        bool talent;
        bool nodeOnScreen;
        bool selected;
        const char* tapped;  // null: nothing
    };
    // Each row is a snapshot of what the talent callback reports, in the order a real purchase
    // would go through. Nothing here opens a window or buys anything, so a tap does not lead to
    // the next row by itself.
    const Case cases[] = {
        {"no mission talent: the runs go on", false, false, false, false, "playButton"},
        {"a talent to buy: the window is opened", false, true, false, false, "talentsButton"},
        {"in the window, off screen: waits for the centring", true, true, false, false, nullptr},
        {"in the window: the node", true, true, true, false, "Node"},
        {"its panel open: buy", true, true, true, true, "BuyButton"},
        {"bought: out of the window", true, false, false, false, "ExitButton"},
    };
    for (const Case& c : cases) {
        // Starts from an empty sight so that a talent or node from the previous row cannot linger.
        sight = {};
        sight.windowOpen = c.windowOpen;
        if (c.talent) sight.talent = "planetology_talent";
        if (c.nodeOnScreen) sight.node = board.At("Node");
        sight.selected = c.selected;
        board.buttons["ExitButton"]->SetInteractable(c.windowOpen);  // only an open window has one
        // Clicks add up over all rows, so each row is judged by its difference from this copy. In
        // the first row the copy is empty, hence the count() check below.
        const auto before = board.clicks;
        // One interval leaves room for exactly one tap in each row.
        w.Frames(app::AutoplayBot::TapInterval);
        for (const auto& [name, button] : board.buttons) {
            const int taps = board.clicks[name] - (before.count(name) ? before.at(name) : 0);
            // Every button is checked, so a stray tap fails the row as surely as a missing one.
            // The null test comes first because a string must not be compared with a null pointer.
            EXPECT_EQ(taps, c.tapped && name == c.tapped ? 1 : 0) << c.what << ": " << name;
        }
    }
}

}  // namespace
