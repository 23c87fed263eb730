/*
 * Holds the widgets of the asteroid window and turns its button clicks into events that outside
 * code can subscribe to. The load and texts are pushed in through the setters, while clicks travel
 * from the buttons through recorded listeners to the four private events. The listeners live from
 * WireButtons until OnDestroy.
 */
#pragma once

#include "Meta/Asteroids/Services/AsteroidService.h"
#include "UI/Components/InventoryItemView.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Items::Configs {
class ItemsDatabase;
}

namespace Meta::Asteroids::View {

/// The asteroid's load and the three ways to claim it.
class AsteroidWindowView : public Windows::Common::BaseWindow {
public:
    // The button handles must be filled before WireButtons runs, as an empty one gets no listener.
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> claimButton;
    engine::Handle<engine::ui::Button> rvButton;
    engine::Handle<engine::ui::Button> hardButton;
    engine::Handle<engine::ui::Text> rvMultiplierText;
    engine::Handle<engine::ui::Text> hardMultiplierText;
    engine::Handle<engine::ui::Text> hardCostText;
    // Position matters: slot i shows entry i of the load.
    std::vector<engine::Handle<UI::Components::InventoryItemView>> resources;

    core::Event<>& OnCloseButtonClick() { return _onClose; }
    core::Event<>& OnClaimButtonClick() { return _onClaim; }
    core::Event<>& OnRvButtonClick() { return _onRv; }
    core::Event<>& OnHardButtonClick() { return _onHard; }

    // Call this before SetResources, which looks the icons up at once and does not refresh them
    // when the database changes later.
    void SetItemsDatabase(std::shared_ptr<const Game::Items::Configs::ItemsDatabase> items) {
        _items = std::move(items);
    }
    void SetTexts(const std::string& rvMultiplier, const std::string& hardMultiplier, const std::string& hardCost);
    /// The load in order, one slot each; surplus slots hidden.
    void SetResources(const Services::AsteroidService::Load& load);
    /// The buttons raise the view's events; once, also when called before Start.
    void WireButtons();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Removing a listener takes both the button and the id it returned, so the two are stored
    // together.
    struct Wire {
        engine::Handle<engine::ui::Button> button;
        engine::ui::UiEvent<>::ListenerId id{};
    };
    void Listen(const engine::Handle<engine::ui::Button>& button, core::Event<>& event);

    std::shared_ptr<const Game::Items::Configs::ItemsDatabase> _items;
    std::vector<Wire> _wires;
    // Button listeners refer to these events directly, so the events must stay in place while
    // _wires is filled.
    core::Event<> _onClose;
    core::Event<> _onClaim;
    core::Event<> _onRv;
    core::Event<> _onHard;
};

}  // namespace Meta::Asteroids::View
