/*
 * Points the player at one planet on the global map and completes on a planet tap. Run finds the
 * planet and the map camera, lets the planet take taps, creates a hidden hand and starts
 * ShowPlanet, which brings in the highlight, the dialogue and the hand in timed stages. Meanwhile
 * Tick keeps projecting the planet's map position onto the UI canvases for the hand and the hole.
 * Whatever the step creates is held in handles that are checked before use, because Tick and the
 * clean-up may come before a stage has made its object.
 */
#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/FocusOnPlanetStep.h"

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/GlobalMap/Input/GlobalMapElementsClickInputHandler.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

namespace {

// The map is a world of its own camera, the hand and the hole are UI: a map point is
// placed on a canvas where the screen shows it.
std::optional<engine::Vector3> OnCanvasOver(engine::ui::Canvas* canvas, const engine::Camera* camera,
                                            engine::Vector3 world) {
    // Without a canvas or a camera there is no place to give, and the callers then leave their
    // object where it is.
    if (!canvas || !camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    if (screen.z < 0) return std::nullopt;  // behind the camera
    // Only x and y go on, so the depth is dropped: a screen point of (300, 200, 15) is placed from
    // (300, 200).
    return canvas->RootCanvas()->ScreenToWorldPoint({screen.x, screen.y});
}

}  // namespace

FocusOnPlanetStep::FocusOnPlanetStep(std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig> config,
                                     std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                     std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                     std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
                                     std::shared_ptr<Hud::Controllers::GlobalMapTutorialHUDController> map,
                                     std::shared_ptr<GlobalMap::Input::GlobalMapElementsClickInputHandler> clicks,
                                     std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras)
    : DialogableStep(std::move(config), std::move(dialogues)), _shade(std::move(shade)),
      _hudFactory(std::move(hudFactory)), _map(std::move(map)), _clicks(std::move(clicks)),
      _cameras(std::move(cameras)) {
    if (!_shade || !_hudFactory || !_map || !_clicks || !_cameras)
        throw std::invalid_argument("FocusOnPlanetStep needs the shade, the HUD factory, the map and its camera");
}

engine::Camera* FocusOnPlanetStep::MapCamera() const {
    GlobalMap::View::GlobalMapCamera* camera = nullptr;
    return _cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapCamera, camera) ? camera->Camera() : nullptr;
}

void FocusOnPlanetStep::Run() {
    DialogableStep::Run();
    auto* planet = _map->GetPlanet(Config().PlanetId);
    if (!planet) Error("the planet " + Config().PlanetId + " is not on the map");
    _planet = planet;
    // Looked up once, here; if the map camera is missing, the handle stays empty and OnCanvasOver
    // places neither the hand nor the hole.
    _camera = MapCamera();
    planet->MakeInteractive(true);
    // The hand lives on the canvas above the shade from the start, hidden until its time.
    _shade->Prewarm();
    _hand = _hudFactory->CreateClickAnimation(planet->GetTransform()->Position() + Config().PlanetClickAnimationOffset);
    if (auto* hand = _hand.Get()) {
        hand->Draw(false);
        PlaceHand();
    }
    // Any planet: the others do not take taps now.
    Keep(_clicks->OnPlanetClicked().Subscribe([this](const std::string&) { SetCompleted(); }));
    // Not awaited, and the tap subscription is already in place, so a tap can complete the step
    // before the dialogue or the hand has appeared.
    ShowPlanet(StepToken()).Forget();
}

void FocusOnPlanetStep::Tick() {
    PlaceHand();
    PlaceHole();
}

// Shows the highlight, then the dialogue, then the hand, with a cancellable delay before each of
// the last two. With a highlight duration of 1 and a click delay of 2, the dialogue starts after 1
// and the hand appears after 3. Without a configured dialogue both delays still apply.
tasks::Task<void> FocusOnPlanetStep::ShowPlanet(tasks::CancellationToken token) {
    if (auto* planet = _planet.Get()) {
        auto* quad = engine::GameObject::Create("PlanetHighlightQuad");
        engine::Transform* t = quad->GetTransform();
        t->SetParent(planet->GetTransform(), false);
        // Set after the parenting, so the offset and the size count in the planet's own space and
        // the quad follows the planet.
        t->SetLocalPosition(Config().PlanetHighlightOffset);
        const float size = Config().PlanetHighlightSize;
        t->SetLocalScale({size, size, size});
        _quad = quad;
        _shade->FadeIn(Config().PlanetHighlightDuration);
        _shade->Highlight(quad, _camera.Get());
    }
    co_await tasks::Delay(Config().PlanetHighlightDuration, token);

    if (Config().UnlockNewPlanetDialog) {
        Say(Config().UnlockNewPlanetDialog);
        if (auto* window = Dialogues().GetWindow()) {
            _window = window;
            _shade->Ignore(window);
            const engine::Vector3 size = Config().PlanetRaycastHoleSize;
            // Created at the default position, then moved over the planet by PlaceHole before the
            // window gets it. Only x and y of the configured size are used.
            _hole = _hudFactory->CreateRaycastHole(window->GetTransform(), {}, {size.x, size.y});
            PlaceHole();
            window->AddRaycastHole(_hole.Get());
        }
    }
    co_await tasks::Delay(Config().PlanetClickDelay, token);

    if (auto* hand = _hand.Get()) {
        PlaceHand();
        hand->Draw(true);
        hand->FadeInFromZero(Config().TutorialClickFadeDuration);
        hand->Run();
        _shade->Ignore(hand);
        // Over the dialogue, which came above the shade after the hand.
        hand->GetTransform()->SetAsLastSibling();
    }
}

void FocusOnPlanetStep::PlaceHand() {
    auto* hand = _hand.Get();
    auto* planet = _planet.Get();
    auto* ignore = _shade->ShadeIgnore();
    if (!hand || !planet || !ignore) return;
    engine::Transform* t = hand->GetTransform();
    // Tested on each call because the shade's ignore canvas may be missing at first; until it
    // exists the method returns above and the next Tick tries again.
    if (t->Parent() != ignore->GetTransform()) {
        _shade->Ignore(hand);
        t->SetLocalScale({1.f, 1.f, 1.f});  // the canvas's own size, not the world's
    }
    const auto at = OnCanvasOver(ignore->canvas.Get(), _camera.Get(),
                                 planet->GetTransform()->Position() + Config().PlanetClickAnimationOffset);
    if (!at) return;
    t->SetPosition(*at);
    engine::Vector3 local = t->LocalPosition();
    // Flattens the hand into its parent's plane: a local position of (120, 40, -7) becomes (120,
    // 40, 0).
    local.z = 0;
    t->SetLocalPosition(local);
}

void FocusOnPlanetStep::PlaceHole() {
    auto* hole = _hole.Get();
    auto* planet = _planet.Get();
    if (!hole || !planet) return;
    // Aims at the view's planetTransform when it has one, while the hand aims at the view's own
    // position plus an offset.
    engine::Transform* target = planet->planetTransform ? planet->planetTransform.Get() : planet->GetTransform();
    const auto at = OnCanvasOver(hole->GetGameObject()->GetComponentInParent<engine::ui::Canvas>(), _camera.Get(),
                                 target->Position());
    if (at) hole->GetTransform()->SetPosition(*at);
}

void FocusOnPlanetStep::End() {
    DialogableStep::End();
    CleanUp();
}

void FocusOnPlanetStep::CleanUp() {
    // End and OnDispose both lead here. The flag is set before the work and is not reset, so a
    // second or nested call does nothing.
    if (_cleanedUp) return;
    _cleanedUp = true;
    if (auto* hand = _hand.Get()) hand->Dispose();
    _hand = {};
    _shade->FadeOut();
    if (auto* planet = _planet.Get()) {
        _shade->NoHighlight(planet);
        // Reverses the enlargement that ZoomToPlanetStep played.
        planet->ScaleInstantly(1.f);
    }
    // What the step placed goes with it: the quad under the planet and the hole in the
    // pooled dialogue window, which would otherwise let touches through later dialogues.
    if (auto* quad = _quad.Get()) {
        _shade->NoHighlight(quad);
        engine::Object::Destroy(quad);
    }
    _quad = {};
    auto* window = _window.Get();
    if (window) window->ClearRaycastHoles();
    if (auto* hole = _hole.Get()) {
        hole->GetGameObject()->SetActive(false);
        engine::Object::Destroy(hole->GetGameObject());
    }
    _hole = {};
    // Cancels only while the dialogue service still shows the window this step used. If the step
    // ended before its dialogue started, the handle is empty and no dialogue is cancelled.
    if (window && Dialogues().GetWindow() == window) Dialogues().Cancel();
    _window = {};
}

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet
