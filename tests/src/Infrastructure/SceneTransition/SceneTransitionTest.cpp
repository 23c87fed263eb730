/*
 * Checks the overlay that hides a change of scene: it covers the screen, runs a command, then
 * uncovers. The controller tests replace the view and the command with doubles that write to one
 * shared journal, so the order of steps and the canvas state at each can be compared as a list.
 * The ship view is then tested alone with its real animation. The last test installs the whole
 * overlay in a container and checks that it survives a scene load and still works.
 */
#include "Infrastructure/Commands/IAsyncCommand.h"
#include "Infrastructure/Installers/SceneTransitionInstaller.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Infrastructure/SceneTransition/SceneTransitionController.h"
#include "Infrastructure/SceneTransition/ShipScreenTransition.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Infrastructure::SceneTransition;
using Journal = std::vector<std::string>;
using ::testing::ElementsAre;

// An empty handle reads as "off", the same as a disabled canvas.
std::string CanvasState(const engine::Handle<engine::ui::Canvas>& canvas) {
    return canvas && canvas->Enabled() ? "on" : "off";
}

// Writes each step with the overlay canvas's state at that moment.
class JournalView : public BaseSceneTransitionView {
public:
    // Must be set before the first frame, because Initialize writes through it without a check.
    // The journal itself belongs to the Overlay.
    Journal* journal = nullptr;
    engine::Handle<engine::ui::Canvas> canvas;
    void Initialize() override { journal->push_back("initialize/" + CanvasState(canvas)); }
    tasks::Task<> TransitionFirstStep() override {
        journal->push_back("cover/" + CanvasState(canvas));
        // Already completed, as is the second step, so a whole transition with this view finishes
        // inside LoadScene without a frame.
        return tasks::Task<>::Completed();
    }
    tasks::Task<> TransitionSecondStep() override {
        journal->push_back("uncover/" + CanvasState(canvas));
        return tasks::Task<>::Completed();
    }
};

class JournalCommand : public Infrastructure::Commands::IAsyncCommand {
public:
    JournalCommand(Journal& journal, engine::Handle<engine::ui::Canvas> canvas, bool fail)
        : _journal(journal), _canvas(canvas), _fail(fail) {}
    tasks::Task<> AsyncExecute() override {
        _journal.push_back("command/" + CanvasState(_canvas));
        // This is not a coroutine, so the exception leaves the call itself and does not arrive as
        // a failed task; the controller has to catch it there.
        if (_fail) throw std::runtime_error("Scene \"Lobby\" failed to load: broken");
        return tasks::Task<>::Completed();
    }

private:
    Journal& _journal;
    engine::Handle<engine::ui::Canvas> _canvas;
    bool _fail;
};

// Puts canvas, view and controller on one object and wires them together. The view keeps a pointer
// to the journal member, so an Overlay must not be copied or moved once it is built.
struct Overlay {
    Journal journal;
    SceneTransitionController* controller = nullptr;

    Overlay() {
        auto* go = engine::GameObject::Create("Overlay");
        auto* canvas = go->AddComponent<engine::ui::Canvas>();
        auto* view = go->AddComponent<JournalView>();
        view->journal = &journal;
        view->canvas = canvas;
        controller = go->AddComponent<SceneTransitionController>();
        controller->canvas = canvas;
        controller->screenTransition = view;
    }
};

TEST(SceneTransitionController, CoversRunsTheCommandThenUncovers) {
    Tests::FrameLoop loop;
    Overlay overlay;
    loop.Step();  // its first frame resets it
    EXPECT_THAT(overlay.journal, ElementsAre("initialize/off"));
    // Drops the entry of the first frame, so that the list below holds only what LoadScene does.
    overlay.journal.clear();

    auto run = overlay.controller->LoadScene(
        std::make_shared<JournalCommand>(overlay.journal, overlay.controller->canvas, false));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The view is initialized while the canvas is still off, and the canvas is on before the cover
    // step, so no stale state is drawn.
    EXPECT_THAT(overlay.journal, ElementsAre("initialize/off", "cover/on", "command/on", "uncover/on"));
    EXPECT_FALSE(overlay.controller->canvas->Enabled()) << "disabled after the second step";
}

TEST(SceneTransitionController, AFailingCommandIsLoggedAndLeavesNoOverlay) {
    Tests::FrameLoop loop;
    Tests::LogCapture log;
    Overlay overlay;
    loop.Step();
    overlay.journal.clear();

    auto run = overlay.controller->LoadScene(
        std::make_shared<JournalCommand>(overlay.journal, overlay.controller->canvas, true));
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << "callers are not left with a failed transition";
    // After the failure there is no uncover step: the canvas is switched off first and the view is
    // then reset, which is why the last entry reads "off".
    EXPECT_THAT(overlay.journal, ElementsAre("initialize/off", "cover/on", "command/on", "initialize/off"));
    EXPECT_FALSE(overlay.controller->canvas->Enabled()) << "the scene that is still there shows";
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::AllOf(::testing::HasSubstr("Scene transition failed"),
                                                                  ::testing::HasSubstr("\"Lobby\""))));
}

TEST(ShipScreenTransition, ClosesOverTheScreenWhileTheShipBobsThenOpens) {
    Tests::FrameLoop loop;
    auto* go = engine::GameObject::Create("View");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    auto* imageObject = engine::GameObject::Create("Iris");
    auto* image = imageObject->AddComponent<engine::ui::Image>();
    auto* ship = engine::GameObject::Create("Ship");
    auto* shipRect = engine::ui::RectTransform::Of(ship);
    auto* view = go->AddComponent<ShipScreenTransition>();
    view->image = image;
    view->canvasGroup = group;
    view->loadingTransform = shipRect;
    // The references above have to be assigned first, since Initialize sets the group's alpha and
    // the image's scale.
    view->Initialize();
    loop.Step();
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(imageObject->GetTransform()->LocalScale(), view->localScale);
    // Taken before the first step so that the bobbing can be measured as an offset from rest.
    const engine::Vector3 start = ship->GetTransform()->Position();

    auto cover = view->TransitionFirstStep();
    // The group is opaque as soon as the step is called, before any frame; only the closing of the
    // image takes time.
    EXPECT_EQ(group->Alpha(), 1.f);
    EXPECT_TRUE(view->IsPlayingAnimation());
    loop.StepUntil([&] { return cover.IsCompleted(); });
    ASSERT_TRUE(cover.IsCompletedSuccessfully());
    // Scale zero is the closed state and localScale the open one, so covering shrinks the image
    // and uncovering grows it back.
    EXPECT_EQ(imageObject->GetTransform()->LocalScale(), engine::Vector3(0.f, 0.f, 0.f));
    // Only the vertical offset counts. It may be up or down, depending on where in its movement
    // the ship is when the cover ends, hence the absolute value against height.
    const float bob = ship->GetTransform()->Position().y - start.y;
    EXPECT_NE(bob, 0.f);
    EXPECT_LE(std::abs(bob), view->height);

    auto uncover = view->TransitionSecondStep();
    loop.StepUntil([&] { return uncover.IsCompleted(); });
    ASSERT_TRUE(uncover.IsCompletedSuccessfully());
    EXPECT_EQ(imageObject->GetTransform()->LocalScale(), view->localScale);
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(view->IsPlayingAnimation());
    // Read after the uncover has completed; five further frames must leave the ship exactly there.
    const engine::Vector3 stopped = ship->GetTransform()->Position();
    loop.Step(5);
    EXPECT_EQ(ship->GetTransform()->Position(), stopped) << "no bobbing while uncovered";
}

TEST(SceneTransitionInstaller, TheOverlayOutlivesSceneLoads) {
    Tests::FrameLoop loop;
    engine::SceneManager::RegisterScene("A", 0, {});
    engine::SceneManager::RegisterScene("B", 1, {});
    engine::SceneManager::LoadScene("A");
    di::Container container;
    container.Install<Infrastructure::Installers::SceneTransitionInstaller>();
    auto transition = container.Resolve<ISceneTransition>();
    auto controller = container.Resolve<SceneTransitionController>();
    // The first frame resets the controller, which leaves the canvas disabled.
    loop.Step();
    ASSERT_TRUE(controller->canvas);
    EXPECT_FALSE(controller->canvas->Enabled());

    // The handle follows the engine object, while the resolved pointer would stay non-null even if
    // the scene load had destroyed it.
    engine::Handle<SceneTransitionController> alive(controller.get());
    engine::SceneManager::LoadScene("B");
    loop.Step();
    EXPECT_TRUE(alive) << "kept across single-mode loads";

    // Completes at once, so the frames waited for below are spent on the overlay's own steps.
    class Nothing : public Infrastructure::Commands::IAsyncCommand {
    public:
        tasks::Task<> AsyncExecute() override { return tasks::Task<>::Completed(); }
    };
    auto run = transition->LoadScene(std::make_shared<Nothing>());
    // On as soon as LoadScene returns, so the screen is being covered before the next frame; it
    // goes off again when the run completes.
    EXPECT_TRUE(controller->canvas->Enabled());
    loop.StepUntil([&] { return run.IsCompleted(); });
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(controller->canvas->Enabled());
}

}  // namespace
