/*
 * Shows and hides the screen shade by enabling its image, and animates how soft the hole edges
 * are. One stored tween drives the softness, and the methods that show or hide the shade kill it
 * first, so an old animation can't overwrite a new state.
 */
#include "Meta/Tutorials/Hud/View/TutorialShade.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/ShadeHighlight.h"

namespace Meta::Tutorials::Hud::View {

void TutorialShade::SetupCanvas(engine::Camera* camera) {
    engine::ui::Canvas* c = canvas.Get();
    if (!c) return;
    c->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(camera);
    c->SetSortingOrder(sortingOrder);
    c->SetPlaneDistance(planeDistance);
    c->SetSortingLayerName("Default");
    // Placed now, not at the end of the frame: what is attached meanwhile keeps its place on screen.
    c->UpdateRoot();
}

void TutorialShade::Draw(bool state) {
    // Switches the image component, not its game object, so the canvas stays as set up.
    if (auto* image = fade.Get()) image->SetEnabled(state);
}

void TutorialShade::FadeIn() {
    _fade.Kill();
    Draw(true);
    if (auto* image = fade.Get()) image->SetSmoothness(minSmoothness);
}

tween::Tween TutorialShade::FadeIn(float duration) {
    _fade.Kill();
    engine::Handle<engine::ui::HoleShade> image = fade;
    if (!image) return {};
    Draw(true);
    // Starts fully soft before the tween's first update, so no frame shows the previous sharpness.
    image->SetSmoothness(1);
    // The callback looks the image up through its handle on each update, as it may be destroyed
    // midway.
    _fade = tween::TweenRunner::Current().Value<float>(1.f, minSmoothness, duration, [image](float s) {
        if (auto* i = image.Get()) i->SetSmoothness(s);
    });
    _fade.SetLink([image] { return image.Get() != nullptr; }).SetTarget(image.Get());
    return _fade;
}

void TutorialShade::FadeOut() {
    _fade.Kill();
    Draw(false);
}

void TutorialShade::Register(engine::ui::ShadeHighlight& highlight) { highlight.SetShade(fade.Get()); }

bool TutorialShade::IsShown() const {
    const auto* image = fade.Get();
    return image && image->IsActiveAndEnabled();
}

}  // namespace Meta::Tutorials::Hud::View
