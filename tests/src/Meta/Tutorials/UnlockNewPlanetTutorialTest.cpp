#include "tests/src/Meta/Tutorials/PlanetTutorialLobby.h"

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/GlobalMap/Input/GlobalMapElementsClickInputHandler.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupView.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetTutorialElements.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace PlanetTutorialTests {
namespace {

using Meta::Tutorials::Configs::UnlockNewPlanetTutorialConfig;
using ::testing::ElementsAre;

constexpr const char* Id = "NEW_PLANET";
constexpr double Price = 500;  // of p_2

// A player who owns p_1, sees p_2 locked and has the coins for it, in the lobby; the
// tutorial is authored as the shipped one is meant to be: the camera right over p_2, a
// quad a little wider than the focused planet and the fingertip on the planet.
class UnlockNewPlanetTutorialRun : public PlanetTutorialLobby {
protected:
    UnlockNewPlanetTutorialRun() {
        profile->AddLockedPlanet("p_2");
        project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>()->AddCoins(Price + 100);
        OpenLobby();
        map = lobby->Resolve<Meta::GlobalMap::Services::IGlobalMapService>();
        planets = lobby->Resolve<Meta::Planets::Providers::PlayerPlanetsProvider>();
        missions = lobby->Resolve<Meta::Missions::Services::BaseMissionsService>();
        dialogues = lobby->Resolve<Meta::Dialogues::Services::IDialogueService>();
        config->Id = Id;
        config->Condition.SceneId = Meta::Tutorials::TutorialSceneId::Lobby;
        config->PlanetId = "p_2";
        config->UnlockNewPlanetQuest = "q_buy_p2";
        const auto at = map->GetPlanetPosition("p_2");
        EXPECT_TRUE(at.has_value());
        if (at) config->CameraFinalPosition = {at->x, at->y, MapCamera()->CameraTransform()->Position().z};
        config->PlanetHighlightSize = 4.2f;
        config->PlanetClickAnimationOffset = {0.4f, -0.4f, 0.f};
        config->UnlockNewPlanetDialog = Meta::Dialogues::Configs::DialogueConfigReader::TutorialDialogues(
            "UNLOCK_NEW_PLANET_1")["UnlockNewPlanetDialog"];
    }

    Meta::GlobalMap::View::GlobalMapCamera* MapCamera() const {
        Meta::GlobalMap::View::GlobalMapCamera* camera = nullptr;
        lobby->Resolve<Game::Camera::Providers::CamerasProvider>()->TryGetCamera(
            Game::Camera::CamerasType::GlobalMapCamera, camera);
        return camera;
    }
    Meta::GlobalMap::View::GlobalMapPlanetView* Planet(const std::string& id) const {
        return map->GetGlobalMapPlanetView(id);
    }
    bool TakesTaps(const std::string& id) const {
        auto* planet = Planet(id);
        return planet && planet->boxCollider && planet->boxCollider->Enabled();
    }
    static Meta::LobbyPlanetPopup::View::LobbyPlanetTutorialElements* Popup() {
        return engine::GameObject::FindObjectOfType<Meta::LobbyPlanetPopup::View::LobbyPlanetTutorialElements>();
    }
    bool Reported(int step) const {
        const auto reports = Reports();
        return !reports.empty() && reports.back() == std::string(Id) + "_" + std::to_string(step);
    }
    // The planet step's own things, found in the scene.
    static engine::GameObject* Quad() { return engine::GameObject::Find("PlanetHighlightQuad"); }
    // Runs the tutorial up to the drawn hand at the planet.
    void ToTheHandAtThePlanet() {
        Start(config);
        ASSERT_TRUE(FramesUntil([&] { return Reported(2); }, 200));
        ASSERT_TRUE(FramesUntil([&] { return Drawn(Hand()); }, 120));
    }

    // Runs it on to the hand on the popup's buy button.
    void ToThePopup() {
        ToTheHandAtThePlanet();
        Tap(ScreenOfPointer(*Hand()));
        ASSERT_TRUE(FramesUntil([&] { return Reported(4) && Hand() != nullptr; }, 120));
    }

    std::shared_ptr<UnlockNewPlanetTutorialConfig> config = std::make_shared<UnlockNewPlanetTutorialConfig>();
    std::shared_ptr<Meta::GlobalMap::Services::IGlobalMapService> map;
    std::shared_ptr<Meta::Planets::Providers::PlayerPlanetsProvider> planets;
    std::shared_ptr<Meta::Missions::Services::BaseMissionsService> missions;
    std::shared_ptr<Meta::Dialogues::Services::IDialogueService> dialogues;
};

TEST_F(UnlockNewPlanetTutorialRun, FliesToThePlanetShowsItAndWaitsForItsPurchaseUnderTheHand) {
    auto* camera = MapCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(Planet("p_2"), nullptr);
    const engine::Vector3 cameraFrom = camera->CameraTransform()->Position();

    Start(config);
    ASSERT_TRUE(Running(Id));
    EXPECT_TRUE(Reports().empty()) << "step 0 tests for the lone lobby at its first tick";
    Frames();
    EXPECT_THAT(Reports(), ElementsAre("NEW_PLANET_0"));
    EXPECT_TRUE(missions->IsMissionInProgress("q_buy_p2")) << "step 1 starts the quest in its run";
    EXPECT_FALSE(LobbyLocked());

    // Step 2: the flight, 1 s of camera then 0.5 s of planet.
    Frames();
    EXPECT_THAT(Reports(), ElementsAre("NEW_PLANET_0", "NEW_PLANET_1"));
    EXPECT_TRUE(LobbyLocked());
    EXPECT_FALSE(TakesTaps("p_1"));
    EXPECT_FALSE(TakesTaps("p_2"));
    EXPECT_FALSE(Shaded());
    Frames(30);
    const engine::Vector3 halfway = camera->CameraTransform()->Position();
    EXPECT_NE(halfway, cameraFrom);
    EXPECT_NE(halfway, config->CameraFinalPosition);
    EXPECT_FLOAT_EQ(Planet("p_2")->GetTransform()->LocalScale().x, 1.f) << "the planet grows after the flight";
    ASSERT_TRUE(FramesUntil([&] { return Reported(2); }, 100));
    EXPECT_EQ(camera->CameraTransform()->Position(), config->CameraFinalPosition);

    // Step 3: the planet alone takes taps and shines through the shade; the dialogue
    // comes after 0.5 s and the hand after 0.5 s more.
    EXPECT_NEAR(Planet("p_2")->GetTransform()->LocalScale().x, 1.5f, 1e-4f);
    EXPECT_TRUE(TakesTaps("p_2"));
    EXPECT_FALSE(TakesTaps("p_1"));
    EXPECT_TRUE(LobbyLocked());
    EXPECT_TRUE(Shaded());
    ASSERT_NE(Quad(), nullptr);
    EXPECT_EQ(Quad()->GetTransform()->Parent(), Planet("p_2")->GetTransform());
    EXPECT_EQ(ShadeHoles(), 1u) << "the quad's hole";
    ASSERT_NE(Hand(), nullptr);
    EXPECT_FALSE(Drawn(Hand()));
    EXPECT_EQ(dialogues->GetWindow(), nullptr);
    Frames(32);
    auto* window = dialogues->GetWindow();
    ASSERT_NE(window, nullptr) << "the dialogue plays";
    EXPECT_EQ(window->GetTransform()->Parent(), shade->ShadeIgnore()->GetTransform()) << "above the shade";
    EXPECT_FALSE(Drawn(Hand()));
    ASSERT_TRUE(FramesUntil([&] { return Drawn(Hand()); }, 40));
    auto* hand = Hand();
    EXPECT_TRUE(hand->IsRunning());
    const engine::Rect drawn = engine::ui::RectTransform::Of(hand->Pointer->GetGameObject())->ScreenRect();
    EXPECT_NEAR(drawn.height, 160.f, 1.f) << "drawn at the canvas's size, as the other hands";
    EXPECT_EQ(hand->GetTransform()->Parent(), shade->ShadeIgnore()->GetTransform());
    EXPECT_GT(hand->GetTransform()->GetSiblingIndex(), window->GetTransform()->GetSiblingIndex())
        << "drawn over the dialogue";

    // The fingertip is on the planet: nothing of the UI takes a tap there, the map's ray
    // finds p_2, and a real tap completes the step.
    const engine::Vector2 tip = ScreenOfPointer(*hand);
    const engine::Vector3 planetOnScreen = camera->Camera()->WorldToScreenPoint(
        Planet("p_2")->GetTransform()->Position() + config->PlanetClickAnimationOffset);
    EXPECT_NEAR(tip.x, planetOnScreen.x, 1.f);
    EXPECT_NEAR(tip.y, planetOnScreen.y, 1.f);
    EXPECT_TRUE(engine::ui::EventSystem::RaycastAll(tip).empty())
        << "the shade's and the dialogue's holes let it through";
    Tap(tip);
    ASSERT_TRUE(FramesUntil([&] { return Reported(3); }, 3));

    // Its end takes away the shade, the quad, the hole, the hand and the dialogue.
    EXPECT_FALSE(Shaded());
    EXPECT_EQ(ShadeHoles(), 0u);
    Frames();
    EXPECT_EQ(Quad(), nullptr);
    EXPECT_EQ(dialogues->GetWindow(), nullptr);
    EXPECT_TRUE(window->Dialogue()->hole->Holes.empty()) << "the pooled window lets no later touch through";
    EXPECT_FLOAT_EQ(Planet("p_2")->GetTransform()->LocalScale().x, 1.f);
    EXPECT_TRUE(LobbyLocked()) << "until the planet is opened";

    // Steps 4 and 5: the popup of p_2 opened by the tap; only its buy button takes taps,
    // it shines under the hand.
    // The popup takes some frames to open after the one-frame wait: the step sets it up
    // when it is there.
    ASSERT_TRUE(FramesUntil([&] { return Reported(4) && Hand() != nullptr; }, 120));
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    auto* view = engine::GameObject::FindObjectOfType<Meta::LobbyPlanetPopup::View::LobbyPlanetPopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->closeWindowButton->GetGameObject()->ActiveSelf()) << "no way out but the purchase";
    EXPECT_TRUE(popup->OpenPlanetButton->Interactable());
    EXPECT_TRUE(popup->OpenPlanetButtonShine->ActiveSelf());
    EXPECT_TRUE(LobbyLocked());
    EXPECT_FALSE(TakesTaps("p_1"));
    hand = Hand();
    ASSERT_TRUE(Drawn(hand));
    EXPECT_EQ(hand->GetTransform()->Parent(), popup->OpenPlanetAnchor.Get());
    const engine::Vector2 buy = ScreenOfPointer(*hand);
    const auto hits = engine::ui::EventSystem::RaycastAll(buy);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().gameObject->GetTransform()->IsChildOf(popup->OpenPlanetButton->GetTransform()))
        << hits.front().gameObject->Name();
    const double coins =
        project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>()->GetCoinsCount();
    Tap(buy);
    ASSERT_TRUE(FramesUntil([&] { return Completed(Id); }, 3));

    // The purchase went through and its end gives everything back.
    EXPECT_TRUE(planets->IsOpenedPlanet("p_2"));
    EXPECT_TRUE(missions->IsMissionGoalReached("q_buy_p2"));
    EXPECT_DOUBLE_EQ(project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>()->GetCoinsCount(),
                     coins - Price);
    EXPECT_THAT(Reports(), ElementsAre("NEW_PLANET_0", "NEW_PLANET_1", "NEW_PLANET_2", "NEW_PLANET_3", "NEW_PLANET_4",
                                       "NEW_PLANET_5"));
    EXPECT_FALSE(Running(Id));
    EXPECT_EQ(profile->TutorialsData().LastCompleted, Id) << "saved when its last step ends";
    EXPECT_FALSE(LobbyLocked());
    EXPECT_TRUE(TakesTaps("p_1"));
    EXPECT_TRUE(view->closeWindowButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->OpenPlanetButtonShine->ActiveSelf());
    Frames();
    EXPECT_TRUE(Hands().empty());
    EXPECT_FALSE(Shaded());
}

TEST_F(UnlockNewPlanetTutorialRun, AnyPlanetClickCompletesTheFocusButOnlyTheTargetTakesTaps) {
    ToTheHandAtThePlanet();
    auto* camera = MapCamera()->Camera();
    const engine::Vector3 p1 = camera->WorldToScreenPoint(Planet("p_1")->GetTransform()->Position());
    ASSERT_GT(p1.y, 0.f);
    ASSERT_LT(p1.y, 1920.f) << "p_1 is on screen";
    Tap({p1.x, p1.y});
    Frames(2);
    EXPECT_FALSE(Reported(3)) << "the shade and the map's lock keep p_1 from the finger";

    // A click report names no planet the step compares: any completes it.
    lobby->Resolve<Meta::GlobalMap::Input::GlobalMapElementsClickInputHandler>()->OnPlanetClicked().Raise("p_1");
    Frames();
    EXPECT_TRUE(Reported(3));
    EXPECT_EQ(Quad(), nullptr) << "gone with the step's end";
}

TEST_F(UnlockNewPlanetTutorialRun, TheHandAndTheHolesStayOnThePlanetWhenTheMapMovesUnderThem) {
    ToTheHandAtThePlanet();
    ASSERT_NE(dialogues->GetWindow(), nullptr) << "the dialogue's hole is in play";
    // Dragged from the planet itself, the only place the map still takes a finger.
    engine::Transform* eye = MapCamera()->CameraTransform();
    eye->SetPosition(eye->Position() + engine::Vector3{4.f, 4.f, 0.f});
    Frames(2);
    const engine::Vector2 tip = ScreenOfPointer(*Hand());
    const engine::Vector3 planet = MapCamera()->Camera()->WorldToScreenPoint(Planet("p_2")->GetTransform()->Position() +
                                                                             config->PlanetClickAnimationOffset);
    EXPECT_NEAR(tip.x, planet.x, 1.f);
    EXPECT_NEAR(tip.y, planet.y, 1.f);
    EXPECT_TRUE(engine::ui::EventSystem::RaycastAll(tip).empty());
    Tap(tip);
    EXPECT_TRUE(FramesUntil([&] { return Reported(3); }, 3));
}

TEST_F(UnlockNewPlanetTutorialRun, OnlyAPlanetNewlyOpenedCompletesThePurchaseStep) {
    ToThePopup();
    auto wallet = project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    const double coins = wallet->GetCoinsCount();
    // Too poor for it: the tap charges nothing and opens nothing.
    ASSERT_TRUE(wallet->TryRemoveCoins(coins));
    Tap(ScreenOfPointer(*Hand()));
    Frames(2);
    EXPECT_FALSE(planets->IsOpenedPlanet("p_2"));
    EXPECT_FALSE(Completed(Id));
    // The owned p_1 opened again is no purchase.
    planets->AddOpenedPlanet("p_1");
    Frames(2);
    EXPECT_FALSE(Completed(Id));
    EXPECT_TRUE(LobbyLocked());
    // Any other way of opening a planet counts.
    planets->AddOpenedPlanet("p_3");
    Frames();
    EXPECT_TRUE(Completed(Id));
    EXPECT_THAT(Reports(), ::testing::Contains("NEW_PLANET_5"));
    EXPECT_FALSE(LobbyLocked());
}

TEST_F(UnlockNewPlanetTutorialRun, APlanetBoughtBeforeThePurchaseStepEndsTheTutorialAndFreesTheLobby) {
    // Bought for coins before the tutorial reached it (an older profile owning planetology).
    ToTheHandAtThePlanet();
    planets->AddOpenedPlanet("p_2");
    Tap(ScreenOfPointer(*Hand()));
    // The purchase step completes inside its own start, so it sends no report of its own.
    EXPECT_TRUE(FramesUntil([&] { return Completed(Id); }, 120));
    EXPECT_FALSE(LobbyLocked());
    EXPECT_TRUE(Hands().empty());
}

TEST_F(UnlockNewPlanetTutorialRun, WithoutTheMapCameraTheFlightRaisesItsErrorAndGoesNoFurther) {
    Tests::LogCapture log;
    engine::Object::DestroyImmediate(MapCamera()->GetGameObject());
    ASSERT_EQ(MapCamera(), nullptr);
    Start(config);
    Frames(10);
    EXPECT_THAT(Reports(), ElementsAre("NEW_PLANET_0", "NEW_PLANET_1"));
    EXPECT_FALSE(Running(Id));
    EXPECT_FALSE(Completed(Id));
    EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("Не удалось найти камеру глобальной карты!")));
    EXPECT_FALSE(LobbyLocked()) << "nothing was locked";
    EXPECT_TRUE(Hands().empty());
}

TEST_F(UnlockNewPlanetTutorialRun, APlanetNotOnTheMapStopsTheFlightBeforeAnythingIsLocked) {
    Tests::LogCapture log;
    config->PlanetId = "p_9";  // neither owned nor seen
    Start(config);
    Frames(10);
    EXPECT_THAT(Reports(), ElementsAre("NEW_PLANET_0", "NEW_PLANET_1"));
    EXPECT_FALSE(Running(Id));
    EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("p_9 is not on the map")));
    EXPECT_FALSE(LobbyLocked());
    EXPECT_TRUE(TakesTaps("p_1"));
    EXPECT_EQ(MapCamera()->CameraTransform()->Position().x, 0.f) << "the camera stays";
}

TEST_F(UnlockNewPlanetTutorialRun, TheSceneEndingDuringTheFocusTakesAwayWhatItPlaced) {
    ToTheHandAtThePlanet();
    auto* window = dialogues->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->Dialogue()->hole->Holes.empty());
    service->Dispose();
    service.reset();
    Frames();
    EXPECT_EQ(Quad(), nullptr);
    EXPECT_TRUE(Hands().empty());
    EXPECT_FALSE(Shaded());
    EXPECT_TRUE(window->Dialogue()->hole->Holes.empty());
    EXPECT_FLOAT_EQ(Planet("p_2")->GetTransform()->LocalScale().x, 1.f);
    EXPECT_FALSE(Completed(Id));
    EXPECT_EQ(profile->TutorialsData().Tutorial, Id) << "it starts again at its next launch";
}

}  // namespace
}  // namespace PlanetTutorialTests
