/*
 * Fills the asteroid window's texts and load slots and forwards its button clicks to the view's
 * events. WireButtons subscribes through Listen, which records each subscription in _wires, and
 * OnDestroy walks that list to unsubscribe. Widgets are reached through handles that are tested
 * before use, so a missing one is skipped.
 */
#include "Meta/Asteroids/View/AsteroidWindowView.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"

namespace Meta::Asteroids::View {

void AsteroidWindowView::SetTexts(const std::string& rvMultiplier, const std::string& hardMultiplier,
                                  const std::string& hardCost) {
    if (auto* text = rvMultiplierText.Get()) text->SetText(rvMultiplier);
    if (auto* text = hardMultiplierText.Get()) text->SetText(hardMultiplier);
    if (auto* text = hardCostText.Get()) text->SetText(hardCost);
}

void AsteroidWindowView::SetResources(const Services::AsteroidService::Load& load) {
    for (size_t i = 0; i < resources.size(); ++i) {
        auto* slot = resources[i].Get();
        if (!slot) continue;
        // With six slots and a load of four, slots 0 to 3 are shown and 4 and 5 hidden; load
        // entries past the last slot are not displayed.
        const bool used = i < load.size();
        slot->GetGameObject()->SetActive(used);
        if (!used) continue;
        const auto item = _items ? _items->GetItem(load[i].itemId) : nullptr;
        // Without a database or a matching item the slot gets a null icon, but still its count.
        slot->SetIcon(item ? engine::SpriteLibrary::Get(item->Icon()) : nullptr);
        slot->SetCount(load[i].value);
    }
}

void AsteroidWindowView::Listen(const engine::Handle<engine::ui::Button>& button, core::Event<>& event) {
    auto* target = button.Get();
    if (!target) return;
    // The listener keeps a reference to an event owned by this view, so it has to be removed
    // before the view goes away.
    _wires.push_back({button, target->OnClick().AddListener([&event] { event.Raise(); })});
}

void AsteroidWindowView::Start() { WireButtons(); }

void AsteroidWindowView::WireButtons() {
    // Keeps Start from subscribing again after an earlier call, which would raise each event twice
    // per click.
    if (!_wires.empty()) return;
    Listen(closeButton, _onClose);
    Listen(claimButton, _onClaim);
    Listen(rvButton, _onRv);
    Listen(hardButton, _onHard);
}

void AsteroidWindowView::OnDestroy() {
    for (auto& wire : _wires)
        if (auto* button = wire.button.Get()) button->OnClick().RemoveListener(wire.id);
    _wires.clear();
}

}  // namespace Meta::Asteroids::View
