/*
 * Shows what would be sold and for how much, and turns slider moves and button clicks into events.
 * A slider move goes out with the item id and the chosen share; the new count and price come back
 * through UpdateView. UpdateView does not move the slider, so answering a slider event with it
 * causes no loop.
 */
#include "Meta/Inventory/View/ResourceSaleWidget.h"

#include "Meta/Inventory/Events/SaleResourceButtonEvent.h"
#include "platform/engine/GameObject.h"

namespace Meta::Inventory::View {

void ResourceSaleWidget::UpdateView(const Data::ResourceSaleWidgetInfo& info) {
    // Kept as the source for both events, so a click sells exactly the amount and price last
    // shown.
    _info = info;
    if (auto* s = slider.Get()) s->UpdateView(info);
    // A count of 0 disables the button and gives it the matching sprite and label colour.
    const bool interactable = info.CountToSale > 0;
    if (auto* button = saleButton.Get()) button->SetInteractable(interactable);
    if (auto* image = saleButtonImage.Get())
        image->SetSprite(interactable ? saleButtonInteractableSprite : saleButtonNotInteractableSprite);
    if (auto* label = saleButtonLabel.Get())
        label->SetColor(interactable ? saleButtonInteractableLabelColor : saleButtonNotInteractableLabelColor);
}

void ResourceSaleWidget::SetSliderValue(float value) {
    if (auto* s = slider.Get()) s->SetValue(value);
}

void ResourceSaleWidget::Show() { GetGameObject()->SetActive(true); }
void ResourceSaleWidget::Hide() { GetGameObject()->SetActive(false); }

// Sets the button alone; the next UpdateView decides again from the count.
void ResourceSaleWidget::MakeInteractive(bool state) {
    if (auto* button = saleButton.Get()) button->SetInteractable(state);
}

void ResourceSaleWidget::OnSliderValueChanged(float value) {
    // Before the first UpdateView there is no item, and the event carries an empty id.
    _sliderEvent.ItemId = _info ? _info->ItemId : std::string();
    _sliderEvent.Value = value;
    DispatchEvent(_sliderEvent);
}

void ResourceSaleWidget::OnSaleClick() {
    // Nothing has been shown yet, so there is nothing to sell.
    if (!_info) return;
    DispatchEvent(Events::SaleResourceButtonEvent{_info->ItemId, _info->CountToSale, _info->CostForSaleCount});
}

void ResourceSaleWidget::OnEnable() {
    if (auto* s = slider.Get())
        _sliderChange = s->OnValueChanged().Subscribe([this](float value) { OnSliderValueChanged(value); });
    if (auto* button = saleButton.Get(); button && !_saleClick)
        _saleClick = button->OnClick().AddListener([this] { OnSaleClick(); });
}

void ResourceSaleWidget::OnDisable() {
    // Dropping the subscription stops slider events from reaching this widget while it is
    // disabled.
    _sliderChange.Reset();
    if (auto* button = saleButton.Get(); button && _saleClick) button->OnClick().RemoveListener(_saleClick);
    _saleClick = 0;
}

}  // namespace Meta::Inventory::View
