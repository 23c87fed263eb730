/*
 * Wraps the engine slider, passing its changes on as an event of its own, and shows the amount and
 * price. UpdateView writes only the icon and texts; the slider position is changed through
 * SetValue or by the user.
 */
#include "Meta/Inventory/View/SaleResourceSlider.h"

#include "Utils/AbbreviationUtility.h"

#include <cmath>

namespace Meta::Inventory::View {

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
std::string Rounded(double value) { return ::Utils::AbbreviationUtility::AbbreviateNumber(std::nearbyint(value)); }

}  // namespace

void SaleResourceSlider::UpdateView(const Data::ResourceSaleWidgetInfo& info) {
    if (auto* icon = resourceIconImage.Get()) icon->SetSprite(info.ItemIcon);
    const auto color = info.CountToSale != 0 ? normalColor : nullColor;
    if (auto* count = resourceCountLabel.Get()) {
        count->SetText(Rounded(info.CountToSale));
        count->SetColor(color);
    }
    if (auto* cost = resourceCostLabel.Get()) {
        cost->SetText(Rounded(info.CostForSaleCount));
        cost->SetColor(color);
    }
}

void SaleResourceSlider::SetValue(float value) {
    // Done before the early return, so the handle gets the right look even when the slider already
    // has this value.
    if (auto* handle = handleImage.Get()) handle->SetColor(value > 0 ? normalColor : normalColor * 0.f);
    auto* s = slider.Get();
    // Skipping an equal value avoids reporting a change that did not happen.
    if (!s || s->Value() == value) return;
    s->SetValue(value);
}

float SaleResourceSlider::Value() const {
    auto* s = slider.Get();
    return s ? s->Value() : 0.f;
}

void SaleResourceSlider::MakeInteractive(bool state) {
    if (auto* s = slider.Get()) s->SetInteractable(state);
}

void SaleResourceSlider::OnEnable() {
    // The id check keeps a repeated enable from raising each change twice.
    if (auto* s = slider.Get(); s && !_listener)
        _listener = s->OnValueChanged().AddListener([this](float value) { _onValueChanged.Raise(value); });
}

void SaleResourceSlider::OnDisable() {
    if (auto* s = slider.Get(); s && _listener) s->OnValueChanged().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Meta::Inventory::View
