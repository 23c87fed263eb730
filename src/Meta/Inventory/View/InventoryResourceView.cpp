/*
 * Fills one resource slot and turns clicks on it into selection events. SetView stores the id
 * along with the visible texts, and the click handler later sends that id with the slot's
 * category. Selection is separate state: SetView leaves it alone, and SetSelected changes only the
 * highlight and the text colours.
 */
#include "Meta/Inventory/View/InventoryResourceView.h"

#include "Extensions/ColorExtension.h"
#include "Meta/Inventory/Events/SelectItemViewEvent.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "Utils/AbbreviationUtility.h"

#include <cmath>

namespace Meta::Inventory::View {

void InventoryResourceView::SetView(const Data::InventoryResourceData& data) {
    _itemId = data.ID;
    if (auto* icon = iconImage.Get()) icon->SetSprite(data.Icon);
    // The fraction is dropped before abbreviating, so a held amount of 12.9 counts as 12 and never
    // as 13.
    if (auto* value = valueLabel.Get())
        value->SetText(::Utils::AbbreviationUtility::AbbreviateNumber(std::floor(data.Value)));
    if (auto* name = nameLabel.Get()) name->SetText(data.Name);
    if (auto* cost = costValueLabel.Get())
        cost->SetText((_icons ? _icons->GetSoftIconText() : std::string()) +
                      ::Utils::AbbreviationUtility::AbbreviateNumber(data.Cost) +
                      Extensions::ColorExtension::ToHexRichText(normalColor) + "/PER 1</color>");
}

void InventoryResourceView::SetSelected(bool selected) {
    _selected = selected;
    if (auto* image = selectedImage.Get()) image->SetActive(selected);
    const auto color = selected ? selectedColor : normalColor;
    if (auto* value = valueLabel.Get()) value->SetColor(color);
    if (auto* name = nameLabel.Get()) name->SetColor(color);
}

void InventoryResourceView::MakeInteractive(bool state) {
    if (auto* b = selectButton.Get()) b->SetInteractable(state);
}

void InventoryResourceView::OnEnable() {
    // The handler reads the category and id at the moment of the click, so a slot refilled by
    // SetView needs no new listener.
    if (auto* b = selectButton.Get(); b && !_click)
        _click = b->OnClick().AddListener([this] { DispatchEvent(Events::SelectItemViewEvent{_category, _itemId}); });
}

void InventoryResourceView::OnDisable() {
    if (auto* b = selectButton.Get(); b && _click) b->OnClick().RemoveListener(_click);
    // Zero means "not listening"; without this reset the next OnEnable would skip adding the
    // listener.
    _click = 0;
}

}  // namespace Meta::Inventory::View
