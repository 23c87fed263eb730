/*
 * Runs single tutorial steps against the composed game, with the lobby scene loaded and its window
 * open. The fixture composes the project over a temporary data directory; tests then build steps
 * through the lobby's factory and drive them by hand: Run, some frames or Ticks, a signal or a
 * window change, then End. Results are read from the step's Completed flag, from the shared shade
 * service and from the hand found in the scene.
 */
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"
#include "Meta/Tutorials/Steps/FocusOnTalentWindowExitStep.h"
#include "Meta/Tutorials/Steps/UnlockCraftMechanicStep.h"
#include "Meta/Tutorials/Steps/UnlockMeltingMechanicStep.h"
#include "Meta/Tutorials/Steps/UnlockModuleMechanicStep.h"
#include "Meta/Tutorials/Steps/UnlockShopMechanicStep.h"
#include "Meta/Tutorials/Steps/UnlockTalentMechanicStep.h"
#include "Meta/Tutorials/Steps/WaitInventoryWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitRecipeWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitShopWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitTalentWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyOrModuleWindowLeftStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/HoleShade.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

// What the steps are built with.
#include "GameTime/Services/TimeService.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;
using Meta::LockButton::FeatureType;
using Meta::Tutorials::Configs::UpgradeFuelTutorialConfig;
using Meta::Tutorials::Hud::View::TutorialClickAnimation;
namespace Steps = Meta::Tutorials::Steps;

// Gives the generic focus step a concrete feature to point at. This one override is all it adds,
// so the behaviour under test is that of the base step.
class FocusOnTalentsStep final : public Steps::FocusOnMechanicStep<UpgradeFuelTutorialConfig> {
public:
    using FocusOnMechanicStep::FocusOnMechanicStep;

protected:
    // The return type is spelled out in full because inside this class the plain name FeatureType
    // finds the method, which hides the enum alias above.
    Meta::LockButton::FeatureType FeatureType() const override { return Meta::LockButton::FeatureType::Talents; }
};

// The composed game in its open lobby; steps are built by the lobby's tutorial factory.
class LobbyTutorialSteps : public ::testing::Test {
protected:
    // The old path is saved in the initializer list, before the body redirects it, so that the
    // destructor can put it back. EXPECT is used here because the fatal ASSERT macros return from
    // a void function and cannot stand in a constructor.
    LobbyTutorialSteps() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        config->Id = "UPGRADE_FUEL_1";
        // Composed only after the data path points into the temporary directory, so that a service
        // reading the path from here on sees that one.
        project.Compose();
        EXPECT_TRUE(project.LoadScene(Scenes::Lobby));
        lobby = project.SceneContainer(Scenes::Lobby);
        auto keeper = lobby->Resolve<Windows::Keeper::WindowsKeeper>();
        std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> window;
        // A loaded scene does not yet mean an open window, so frames run until the keeper hands
        // out the presenter, with 300 as the limit. The lambda fills window as a side effect,
        // which the next line checks.
        loop.StepUntil([&] { return keeper->TryGetPresenter(window); }, 300);
        EXPECT_NE(window, nullptr);
        shade = lobby->Resolve<Meta::Tutorials::Hud::Services::TutorialShadeService>();
    }
    ~LobbyTutorialSteps() override {
        // Scene first, then the project that loaded it, and only then the old path, so that
        // whatever they write while closing still goes to the temporary directory.
        project.UnloadScene(Scenes::Lobby);
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    template <class TStep>
    std::shared_ptr<TStep> Make() {
        // Steps made in one test share this config object, whatever their type.
        return lobby->Resolve<Meta::Tutorials::Factories::TutorialFactory>()->CreateStep<TStep>(0, config);
    }
    static TutorialClickAnimation* Hand() { return engine::GameObject::FindObjectOfType<TutorialClickAnimation>(); }
    // The service may have no shade object, so both helpers test the pointer first and read its
    // absence as not shaded and zero holes.
    bool Shaded() const { return shade->Shade() && shade->Shade()->IsShown(); }
    size_t Holes() const { return shade->Shade() ? shade->Shade()->fade->HoleCount() : 0u; }
    // The opening is polled while the loop steps, since it may take several frames. A failed
    // ASSERT leaves only this helper; the test body carries on.
    void OpenTalents() {
        auto opening = lobby->Resolve<Meta::Lobby::Services::LobbyService>()->ShowFeatureWindow(FeatureType::Talents);
        loop.StepUntil([&] { return opening.IsCompleted(); }, 300);
        ASSERT_TRUE(opening.IsCompletedSuccessfully());
    }
    void CloseWindow() {
        auto hide = lobby->Resolve<Meta::Lobby::Services::LobbyService>()->TryHidePreviousWindow();
        loop.StepUntil([&] { return hide.IsCompleted(); }, 300);
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    std::shared_ptr<UpgradeFuelTutorialConfig> config = std::make_shared<UpgradeFuelTutorialConfig>();
    // Declared after _dir and so destroyed before it, as members go in reverse order: the
    // directory outlives the project that uses it.
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    // A plain pointer to the container held by the project; it is not owned here and not used
    // after the scene is unloaded.
    di::Container* lobby = nullptr;
    std::shared_ptr<Meta::Tutorials::Hud::Services::TutorialShadeService> shade;
};

// Completing and ending are separate: the matching click sets Completed, and the shade, hole and
// hand are expected to be gone only after End.
TEST_F(LobbyTutorialSteps, AFocusCompletesOnlyOnItsButtonAndItsEndUndoesItsShadeHoleAndHand) {
    auto focus = Make<FocusOnTalentsStep>();
    focus->Run();
    EXPECT_TRUE(Shaded());
    EXPECT_EQ(Holes(), 1u) << "the Talents button shows through";
    ASSERT_NE(Hand(), nullptr);
    EXPECT_TRUE(Hand()->IsRunning());
    EXPECT_EQ(Hand()->GetTransform()->Parent(), shade->ShadeIgnore()->GetTransform()) << "above the shade";

    auto actions = lobby->Resolve<Meta::Lobby::Services::LobbyActionTransmitter>();
    // The transmitter carries the clicks of several mechanics, so the step has to filter by
    // feature; three foreign clicks in a row must leave it open.
    for (const FeatureType other : {FeatureType::Modules, FeatureType::Shop, FeatureType::Craft}) {
        actions->OnMechanicsButtonClick().Raise(other);
        EXPECT_FALSE(focus->Completed()) << static_cast<int>(other);
    }
    actions->OnMechanicsButtonClick().Raise(FeatureType::Talents);
    EXPECT_TRUE(focus->Completed());

    focus->End();
    loop.Step();
    EXPECT_FALSE(Shaded());
    EXPECT_EQ(Holes(), 0u);
    EXPECT_EQ(Hand(), nullptr);
    // This one is built but not Run, so the same click that completed the first step leaves it
    // untouched.
    auto again = Make<FocusOnTalentsStep>();
    actions->OnMechanicsButtonClick().Raise(FeatureType::Talents);  // no ended step listens
    EXPECT_FALSE(again->Completed());
}

TEST_F(LobbyTutorialSteps, AnUnlockCompletesWhenThePresentationEndsButNotOnceTheStepHasEnded) {
    auto presentation = lobby->Resolve<Meta::LockButton::Services::LockButtonPresentationService>();
    auto unlock = Make<Steps::UnlockTalentMechanicStep>();
    unlock->Run();
    EXPECT_TRUE(presentation->IsPresenting());
    EXPECT_EQ(presentation->CurrentFeatureType(), FeatureType::Talents);
    EXPECT_TRUE(Shaded());
    // Frames alone must not complete the step. It waits for the finished signal, and the result is
    // read one frame after that.
    loop.Step(5);
    EXPECT_FALSE(unlock->Completed());
    presentation->LockButtonPresentationFinished();
    loop.Step();
    EXPECT_TRUE(unlock->Completed());

    // The same signal again, but now with End between Run and the signal. Two frames are given,
    // one more than the first step needed, so a late completion would show.
    auto cut = Make<Steps::UnlockTalentMechanicStep>();
    cut->Run();
    cut->End();
    presentation->LockButtonPresentationFinished();
    loop.Step(2);
    EXPECT_FALSE(cut->Completed()) << "a step that ended does nothing afterwards";
}

TEST_F(LobbyTutorialSteps, WaitsForTheLobbyAloneAndForTheTalentsWindowToClose) {
    OpenTalents();
    auto onlyLobby = Make<Steps::WaitUntilOnlyLobbyWindowLeftStep>();
    onlyLobby->Run();
    auto exit = Make<Steps::FocusOnTalentWindowExitStep>();
    exit->SetExitAnimationTimer(0.5f);
    exit->Run();
    EXPECT_FALSE(exit->Completed());
    // The steps are ticked by hand after each frame, because no running tutorial owns them.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step();
            onlyLobby->Tick();
            exit->Tick();
        }
    };
    // At sixty frames a second the timer of 0.5 is 30 frames: 20 are short of it, 40 are past it,
    // and 80 are past it more than twice over, which would reveal a hand added at each expiry.
    frames(20);
    EXPECT_FALSE(onlyLobby->Completed()) << "the talents window is above the lobby";
    EXPECT_EQ(Hand(), nullptr) << "a third of a second in";
    frames(20);
    ASSERT_NE(Hand(), nullptr) << "the player lingered past the timer";
    frames(40);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TutorialClickAnimation>().size(), 1u) << "one hand only";

    CloseWindow();
    // CloseWindow steps frames without ticking the steps, so each needs one Tick to notice that
    // the window has gone.
    onlyLobby->Tick();
    exit->Tick();
    EXPECT_TRUE(onlyLobby->Completed());
    EXPECT_TRUE(exit->Completed());
    exit->End();
    loop.Step();
    EXPECT_EQ(Hand(), nullptr);

    // With the window gone before Run the step completes at once. The 60 frames are twice its
    // timer, so a hand still scheduled would have had time to appear.
    auto closedAlready = Make<Steps::FocusOnTalentWindowExitStep>();
    closedAlready->SetExitAnimationTimer(0.5f);
    closedAlready->Run();
    EXPECT_TRUE(closedAlready->Completed()) << "tested at Run";
    loop.Step(60);
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(LobbyTutorialSteps, EachUnlockPresentsItsOwnFeature) {
    auto presentation = lobby->Resolve<Meta::LockButton::Services::LockButtonPresentationService>();
    // Generic because each step type comes as its own shared_ptr type. The feature is read between
    // Run and End, while this step's presentation is current; the finish call and the 30 frames
    // then settle it before the next step, since all five share one presentation service.
    const auto presented = [&](auto step) {
        step->Run();
        const FeatureType feature = presentation->CurrentFeatureType();
        step->End();
        presentation->LockButtonPresentationFinished();
        loop.Step(30);
        return feature;
    };
    EXPECT_EQ(presented(Make<Steps::UnlockTalentMechanicStep>()), FeatureType::Talents);
    EXPECT_EQ(presented(Make<Steps::UnlockModuleMechanicStep>()), FeatureType::Modules);
    EXPECT_EQ(presented(Make<Steps::UnlockShopMechanicStep>()), FeatureType::Shop);
    EXPECT_EQ(presented(Make<Steps::UnlockCraftMechanicStep>()), FeatureType::Craft);
    EXPECT_EQ(presented(Make<Steps::UnlockMeltingMechanicStep>()), FeatureType::Melting);
}

TEST_F(LobbyTutorialSteps, EachWindowWaitWaitsForItsOwnWindow) {
    // Run and a single Tick with no frames between, so a step completes here only if its condition
    // already holds.
    const auto waits = [&](auto step) {
        step->Run();
        step->Tick();
        return step->Completed();
    };
    // Only the lobby is open for these four and for the check after them, where that is exactly
    // what the step waits for.
    EXPECT_FALSE(waits(Make<Steps::WaitInventoryWindowLoadStep>()));
    EXPECT_FALSE(waits(Make<Steps::WaitRecipeWindowLoadStep>()));
    EXPECT_FALSE(waits(Make<Steps::WaitShopWindowLoadStep>()));
    EXPECT_FALSE(waits(Make<Steps::WaitTalentWindowLoadStep>()));
    EXPECT_TRUE(waits(Make<Steps::WaitUntilOnlyLobbyOrModuleWindowLeftStep>()));
    OpenTalents();
    // With the talents window up the two answers swap: the talent wait is met, while the other is
    // not, as this window is neither the lobby nor the module one.
    EXPECT_TRUE(waits(Make<Steps::WaitTalentWindowLoadStep>()));
    EXPECT_FALSE(waits(Make<Steps::WaitUntilOnlyLobbyOrModuleWindowLeftStep>())) << "the talents window is up";
}

}  // namespace
