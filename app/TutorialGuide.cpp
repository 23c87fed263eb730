/*
 * Gathers what the lobby's tutorials show into one snapshot, made afresh on each call. Find looks
 * at the hands first, then the dialogue window, the shade and the Play button. Each of these can
 * only raise the busy flag, none clears it, so one sign of a tutorial is enough. The hand and the
 * dialogue are filled in independently, so both can be set at once; a result that is busy with
 * neither means wait.
 */
#include "TutorialGuide.h"

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Infrastructure/Cameras/BaseCamera.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "platform/di/Container.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LiveComponents.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace app {

namespace {

using Meta::Tutorials::Hud::View::TutorialClickAnimation;

// The edges count as inside: at a width of 540, x = 540 passes and x = 541 does not.
bool OnScreen(engine::Vector2 p) {
    return p.x >= 0.f && p.y >= 0.f && p.x <= engine::Screen::Width() && p.y <= engine::Screen::Height();
}

// A hand on a canvas tells its fingertip itself; one placed in the world (on the map) is seen
// through the map's camera.
std::optional<engine::Vector2> Fingertip(const TutorialClickAnimation& hand, const engine::ui::Image& pointer,
                                         di::Container& lobby) {
    if (pointer.GetGameObject()->GetComponentInParent<engine::ui::Canvas>()) return hand.TapScreenPoint();
    engine::Camera* camera = nullptr;
    if (auto cameras = lobby.TryResolve<Game::Camera::Providers::CamerasProvider>()) {
        Infrastructure::Cameras::BaseCamera* map = nullptr;
        if (cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapCamera, map) && map) camera = map->Camera();
    }
    // Reached when there is no camera provider or it gives no map camera; the main camera then
    // does the projection, and without that one either there is no fingertip.
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(pointer.GetTransform()->Position());
    return engine::Vector2{screen.x, screen.y};
}

// Compares without regard to case, so "PlayButton" matches, while "PlayButton2" fails on length
// (11 against 10). The length test comes first because std::equal reads as many characters from
// the second string as the first one has. The cast is needed since std::tolower is undefined for
// negative char values.
bool IsPlay(const std::string& name) {
    static const std::string play = "playbutton";
    return name.size() == play.size() && std::equal(name.begin(), name.end(), play.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The tutorials lock the lobby by switching its buttons off; Play is the one always there.
bool LobbyLocked() {
    // The first button with the Play name decides; when none is found the lobby counts as not
    // locked.
    for (auto* button : engine::LiveComponents<engine::ui::Button>::Find())
        if (IsPlay(button->GetGameObject()->Name())) return !button->IsInteractable();
    return false;
}

}  // namespace

TutorialGuide TutorialGuide::Find(di::Container* lobby) {
    TutorialGuide guide;
    if (!lobby) return guide;
    for (auto* hand : engine::LiveComponents<TutorialClickAnimation>::Find()) {
        // Set before the checks below, so a hand that is disabled, inactive or pointing off the
        // screen still makes the caller wait.
        guide.busy = true;
        auto* pointer = hand->Pointer.Get();
        if (!pointer || !pointer->Enabled() || !pointer->GetGameObject()->ActiveInHierarchy()) continue;
        const auto tip = Fingertip(*hand, *pointer, *lobby);
        if (tip && OnScreen(*tip)) {
            guide.hand = tip;
            break;
        }
    }
    if (auto dialogues = lobby->TryResolve<Meta::Dialogues::Services::IDialogueService>())
        if (auto* window = dialogues->GetWindow()) {
            // An existing window is enough to be busy; the tap point is added only when its button
            // is active, interactable and has a real size.
            guide.busy = true;
            auto* view = window->Dialogue();
            auto* skip = view ? view->skipDialogueStepButton.Get() : nullptr;
            if (skip && skip->IsInteractable() && skip->GetGameObject()->ActiveInHierarchy()) {
                const engine::Rect box = engine::ui::RectTransform::Of(skip->GetGameObject())->ScreenRect();
                if (box.width > 0.f && box.height > 0.f) guide.dialogue = box.Center();
            }
        }
    if (auto shade = lobby->TryResolve<Meta::Tutorials::Hud::Services::TutorialShadeService>())
        if (auto* view = shade->Shade(); view && view->IsShown()) guide.busy = true;
    if (LobbyLocked()) guide.busy = true;
    return guide;
}

}  // namespace app
