/*
 * Fills one chest card's labels and buttons and turns its clicks into events. The setters pass
 * values on to whichever parts are set and skip the others. While the card is enabled, each click
 * dispatches an event carrying a handle to this card, so the receiver knows which chest was meant.
 */
#include "Meta/Shop/View/ChestCard.h"

#include "Meta/Shop/Events/ChestBuyWithHardButtonEvent.h"
#include "Meta/Shop/Events/ChestOpenButtonEvent.h"
#include "Meta/Shop/Events/ChestOpenInfoButtonEvent.h"
#include "Meta/Shop/View/ShopTexts.h"
#include "Utils/EnumTable.h"

namespace Meta::Shop::View {

void ChestCard::SetTier(Chests::TierId value) {
    const auto* name = ::Utils::EnumTable<Chests::TierId>::Get().Find(value);
    // A tier with no name in the table is shown by its ValueText instead.
    const std::string text = name ? std::string(*name) : ::Utils::EnumTable<Chests::TierId>::ValueText(value);
    if (auto* label = tier.Get()) label->SetText(ShopTexts::Format(tierFormat, text));
}

void ChestCard::UpdateGuaranteeCount(const std::vector<int32_t>& counts) {
    // Stops at the shorter list: with two labels and one count, the second label keeps its old
    // text.
    for (size_t i = 0; i < guaranteeCountTexts.size() && i < counts.size(); ++i)
        if (auto* label = guaranteeCountTexts[i].Get()) label->SetText(std::to_string(counts[i]));
}

void ChestCard::UpdateOpenButtonView(Data::ChestState state, double payload) {
    if (auto* button = openButton.Get()) button->UpdateView(state, payload);
}

void ChestCard::UpdateBuyForHardButtonView(double value) {
    if (auto* button = buyWithHardButton.Get()) button->UpdateView(value);
}

// UpdateOpenButtonView also sets whether the open button is interactable, so the later of the two
// calls decides.
void ChestCard::MakeInteractive(bool state) {
    if (auto* button = infoButton.Get()) button->SetInteractable(state);
    if (auto* button = openButton.Get()) button->SetInteractable(state);
    if (auto* button = buyWithHardButton.Get()) button->SetInteractable(state);
}

void ChestCard::OnEnable() {
    const engine::Handle<ChestCard> self(this);
    const auto listen = [this](engine::ui::Button* button, auto dispatch) {
        // The button is kept beside its listener id, so that OnDisable removes the listener from
        // the same button it was added to.
        if (button) _listeners.push_back({button, button->OnClick().AddListener(dispatch)});
    };
    listen(infoButton.Get(), [this, self] { DispatchEvent(Events::ChestOpenInfoButtonEvent(self)); });
    // The button sits inside another component here, so both handles are checked before listening.
    listen(openButton ? openButton->button.Get() : nullptr,
           [this, self] { DispatchEvent(Events::ChestOpenButtonEvent(self)); });
    listen(buyWithHardButton ? buyWithHardButton->button.Get() : nullptr,
           [this, self] { DispatchEvent(Events::ChestBuyWithHardButtonEvent(self)); });
}

void ChestCard::OnDisable() {
    for (const auto& listener : _listeners)
        if (auto* button = listener.button.Get()) button->OnClick().RemoveListener(listener.id);
    // Emptied so that the next enable starts afresh and old ids are not removed again.
    _listeners.clear();
}

}  // namespace Meta::Shop::View
