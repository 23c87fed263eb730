/*
 * Runs the scene's tutorial shade and the layer above it. Prewarm or either FadeIn creates both
 * objects; the other calls work with what exists, so Highlight and Ignore have an effect just
 * after one of those. Highlight registers an element with the shade and remembers whether it had
 * to switch the element on, and NoHighlight uses that memory to put it back. The shade objects and
 * the remembered elements are held by handles, which are checked before use because their objects
 * can be destroyed meanwhile.
 */
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"

#include "Meta/Tutorials/Hud/Configs/TutorialHudDatabase.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/ShadeHighlight.h"

#include <algorithm>
#include <stdexcept>

namespace Meta::Tutorials::Hud::Services {

// The container may be null; the canvases are then set up with a null camera.
TutorialShadeService::TutorialShadeService(std::shared_ptr<Windows::WindowsContainer> windowsContainer,
                                           std::shared_ptr<Configs::TutorialHudDatabase> database)
    : _windowsContainer(std::move(windowsContainer)), _database(std::move(database)) {
    if (!_database) throw std::invalid_argument("TutorialShadeService needs the tutorial HUD database");
}

// The two objects are checked separately, so if one is gone just that one is made again. A missing
// template leaves its handle empty, and the next call tries again.
void TutorialShadeService::CreateInstanceIfNeeded() {
    if (_shade && _ignore) return;
    engine::Camera* camera = nullptr;
    if (_windowsContainer)
        if (auto* canvas = _windowsContainer->TargetCanvas()) camera = canvas->WorldCamera();
    if (!_shade && _database->ShadePrefab) {
        engine::GameObject* copy = engine::Object::Instantiate(*_database->ShadePrefab);
        copy->SetName("TUTORIAL_SHADE");
        _shade = copy->GetComponent<View::TutorialShade>();
        if (auto* shade = _shade.Get()) {
            shade->SetupCanvas(camera);
            // Starts undrawn, so Prewarm does not darken the screen; FadeIn is what shows the
            // shade.
            shade->Draw(false);
        }
    }
    if (!_ignore && _database->ShadeIgnorePrefab) {
        engine::GameObject* copy = engine::Object::Instantiate(*_database->ShadeIgnorePrefab);
        copy->SetName("TUTORIAL_SHADE_IGNORE");
        _ignore = copy->GetComponent<View::TutorialShadeIgnore>();
        if (auto* ignore = _ignore.Get()) ignore->SetupCanvas(camera);
    }
}

void TutorialShadeService::FadeIn() {
    CreateInstanceIfNeeded();
    if (auto* shade = _shade.Get()) shade->FadeIn();
}

void TutorialShadeService::FadeIn(float duration) {
    CreateInstanceIfNeeded();
    if (auto* shade = _shade.Get()) shade->FadeIn(duration);
}

void TutorialShadeService::FadeOut() {
    if (auto* shade = _shade.Get()) shade->FadeOut();
}

void TutorialShadeService::Highlight(engine::GameObject* element, engine::Camera* camera) {
    View::TutorialShade* shade = _shade.Get();
    if (!shade || !element || element->IsDestroying()) return;
    // Recorded just when this call switches the element on. A second Highlight finds it active and
    // adds nothing, so one NoHighlight is enough to switch it off.
    if (!element->ActiveSelf()) {
        element->SetActive(true);
        _shown.emplace_back(element);
    }
    // An element highlighted before keeps its component, and the camera given last replaces the
    // earlier one.
    auto* highlight = element->GetComponent<engine::ui::ShadeHighlight>();
    if (!highlight) highlight = element->AddComponent<engine::ui::ShadeHighlight>();
    highlight->SetCamera(camera);
    shade->Register(*highlight);
}

void TutorialShadeService::Highlight(engine::Component* element, engine::Camera* camera) {
    if (element) Highlight(element->GetGameObject(), camera);
}

// Undoes Highlight and needs no shade for it. For example, a light that was off is switched on and
// recorded by Highlight, then found here and switched off; a button that was already on is not in
// the list and stays on.
void TutorialShadeService::NoHighlight(engine::GameObject* element) {
    if (!element) return;
    const auto shown = std::find_if(_shown.begin(), _shown.end(), [&](const auto& h) { return h.Get() == element; });
    if (shown != _shown.end()) {
        _shown.erase(shown);
        element->SetActive(false);
    }
    // Drops the handles of elements destroyed without a NoHighlight, which would otherwise pile up
    // in the list.
    std::erase_if(_shown, [](const auto& h) { return !h; });
    if (auto* highlight = element->GetComponent<engine::ui::ShadeHighlight>()) {
        // Off now: the component itself goes at the end of the frame.
        highlight->SetShade(nullptr);
        engine::Object::Destroy(highlight);
    }
}

void TutorialShadeService::NoHighlight(engine::Component* element) {
    if (element) NoHighlight(element->GetGameObject());
}

void TutorialShadeService::Ignore(engine::GameObject* element) {
    View::TutorialShadeIgnore* ignore = _ignore.Get();
    if (ignore && element && !element->IsDestroying()) ignore->Attach(element->GetTransform());
}

void TutorialShadeService::Ignore(engine::Component* element) {
    if (element) Ignore(element->GetGameObject());
}

}  // namespace Meta::Tutorials::Hud::Services
