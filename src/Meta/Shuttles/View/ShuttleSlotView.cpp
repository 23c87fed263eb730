/*
 * Shows a shuttle slot as locked, open and empty, or holding a shuttle, and reports presses by
 * slot id. SetLooks switches the three roots and the button together, so the looks do not overlap.
 * IsOpened and IsBusy read those roots back instead of keeping a separate state, so they answer
 * for the last look that was set.
 */
#include "Meta/Shuttles/View/ShuttleSlotView.h"

#include "platform/engine/SpriteLibrary.h"

#include <cstdio>
#include <string>

namespace Meta::Shuttles::View {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

// Reads the object's own flag, so hiding the whole view does not change the answer. An unset
// handle counts as inactive.
bool IsActive(const engine::Handle<engine::GameObject>& object) {
    const auto* go = object.Get();
    return go && go->ActiveSelf();
}

}  // namespace

std::string ShuttleSlotView::FormatMultiplier(const std::string& format, float multiplier) {
    // General form, invariant: the shortest of fixed and scientific, no trailing zeros.
    char number[32];
    // Seven significant digits hide the rounding noise of a float widened to double: 0.1f prints
    // as 0.1 and 2.0f as 2. With the format x{0}, a multiplier of 1.5 becomes x1.5.
    std::snprintf(number, sizeof number, "%.7g", static_cast<double>(multiplier));
    std::string text = format;
    // Replaces the first placeholder; a format without one comes back unchanged.
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, number);
    return text;
}

void ShuttleSlotView::OnEnable() { ListenToButton(); }

// Templates set the parts after adding the view, so the first enable may come too early.
void ShuttleSlotView::Start() { ListenToButton(); }

// Runs on enable and again on start; the stored id prevents a second listener on the same button.
void ShuttleSlotView::ListenToButton() {
    if (auto* button = selectButton.Get(); button && !_clickListener)
        _clickListener = button->OnClick().AddListener([this] { OnSelectButtonClick(); });
}

void ShuttleSlotView::OnDisable() {
    if (auto* button = selectButton.Get(); button && _clickListener) button->OnClick().RemoveListener(*_clickListener);
    // Cleared even if the button no longer exists, so a later enable registers afresh.
    _clickListener.reset();
}

void ShuttleSlotView::OnSelectButtonClick() {
    // Before any data is set there is no id to report, so the press is dropped.
    if (_data) _onSelectButton.Raise(_data->ShuttleSlotId);
}

void ShuttleSlotView::SetLooks(bool locked, bool withShuttle, bool withoutShuttle, bool interactable) {
    SetActive(lockedRoot, locked);
    SetActive(withShuttleRoot, withShuttle);
    SetActive(withoutShuttleRoot, withoutShuttle);
    if (auto* button = selectButton.Get()) button->SetInteractable(interactable);
}

// Changes the look and leaves the stored data as it was.
void ShuttleSlotView::SetLockedView() { SetLooks(true, false, false, false); }

void ShuttleSlotView::SetOpenedView(const std::optional<Data::ShuttleSlotViewData>& data) {
    _data = data;
    // ShowShuttle reads both the data and its icon without checking, so this test must come first.
    // Data without an icon means an open slot with no shuttle.
    if (_data && _data->ShuttleIcon)
        ShowShuttle();
    else
        SetLooks(false, false, true, false);
}

void ShuttleSlotView::ShowShuttle() {
    SetLooks(false, true, false, true);
    if (auto* image = shuttleImage.Get()) {
        // An empty icon name clears the sprite, so a picture from an earlier shuttle does not
        // linger.
        image->SetSprite(_data->ShuttleIcon->empty() ? nullptr : engine::SpriteLibrary::Get(*_data->ShuttleIcon));
        image->SetColor(_data->ShuttleColor);
    }
    if (auto* stars = starsHandler.Get()) stars->SetStars(_data->StarsCount);
    if (auto* planet = planetImage.Get()) {
        // The planet picture follows whether an icon value is present, not whether it is empty: an
        // empty one leaves the object active with no sprite.
        const bool mines = _data->PlanetIcon.has_value();
        planet->GetGameObject()->SetActive(mines);
        if (mines)
            planet->SetSprite(_data->PlanetIcon->empty() ? nullptr : engine::SpriteLibrary::Get(*_data->PlanetIcon));
    }
    if (auto* label = multiplierLabel.Get()) label->SetText(FormatMultiplier(multiplierLabelFormat, _data->Multiplier));
}

// A view with no locked root counts as opened.
bool ShuttleSlotView::IsOpened() const { return !IsActive(lockedRoot); }

bool ShuttleSlotView::IsBusy() const { return IsActive(withShuttleRoot); }

// Show and Hide touch just the outer root, so the slot's look survives being hidden.
void ShuttleSlotView::Show() { SetActive(viewRoot, true); }

void ShuttleSlotView::Hide() { SetActive(viewRoot, false); }

}  // namespace Meta::Shuttles::View
