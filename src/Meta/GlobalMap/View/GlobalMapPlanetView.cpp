/*
 * Shows one planet from its data and ties its tap box to whether it is drawn. Set-up stores the
 * data, scales the planet root and passes the same scale on to the resource strip, while the
 * sprite and the locked state are set by separate calls. The renderers report to this view, and
 * the visibility check turns the collider on or off.
 */
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"

#include "UI/Animations/ScaleTween.h"

namespace Meta::GlobalMap::View {

// On enable rather than awake: a template sets the renderers after adding the view.
void GlobalMapPlanetView::OnEnable() {
    if (auto* sprite = spriteRenderer.Get()) sprite->SetVisibilityWatcher(this);
    if (auto* locked = lockedRenderer.Get()) locked->SetVisibilityWatcher(this);
}

void GlobalMapPlanetView::OnVisibilityCheck() {
    const auto* sprite = spriteRenderer.Get();
    const auto* locked = lockedRenderer.Get();
    // UpdateIsLocked shows one look and hides the other, so either renderer being visible is
    // enough; testing the sprite alone would leave locked planets without taps.
    const bool visible = (sprite && sprite->IsVisible()) || (locked && locked->IsVisible());
    SetComponentsEnabled(visible);
}

void GlobalMapPlanetView::InitializePlanetData(const Data::GlobalMapPlanetData& data) {
    _planetData = data;
    UpdatePlanetRootScale(data);
}

// Applies the scale and icons of the given data without storing it, so PlanetData still returns
// what InitializePlanetData last received.
void GlobalMapPlanetView::UpdatePlanetRootScale(const Data::GlobalMapPlanetData& data) {
    const float s = data.planetRootScale;
    if (auto* root = planetRootTransform.Get()) root->SetLocalScale({s, s, s});
    // The strip gets the same scale as the root, because it divides by it to keep its own world
    // size.
    if (auto* strip = resourcesView.Get()) strip->UpdateResources(s, data.resourceIcons);
}

void GlobalMapPlanetView::InitializePlanetViewData(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* renderer = spriteRenderer.Get()) renderer->SetSprite(std::move(sprite));
}

void GlobalMapPlanetView::UpdateIsLocked(bool isLocked) {
    if (auto* locked = lockedPlanetRoot.Get()) locked->SetActive(isLocked);
    // The sprite's own object is switched, not the planet root, so the collider and the strip are
    // not switched off with it.
    if (auto* sprite = spriteRenderer.Get()) sprite->GetGameObject()->SetActive(!isLocked);
}

void GlobalMapPlanetView::SetComponentsEnabled(bool enabled) {
    if (auto* collider = boxCollider.Get()) collider->SetEnabled(enabled);
}

// Works on the view's own transform, apart from the scale on the planet root, so the two multiply:
// 1.5 here over a root scale of 2 shows the planet at 3.
tween::Tween GlobalMapPlanetView::Scale(float scale, float duration) {
    return UI::Animations::ScaleTween::To(GetTransform(), scale, duration);
}

void GlobalMapPlanetView::ScaleInstantly(float scale) { GetTransform()->SetLocalScale({scale, scale, scale}); }

}  // namespace Meta::GlobalMap::View
