/*
 * Declares the view that holds the roll buttons, their price texts and a link to the chances
 * panel. Clicks leave through the three events, while prices, tables and the interactable state
 * come in through the methods. Wire may be called early by an owner, and Start covers the case
 * where nobody did.
 */
#pragma once

#include "Meta/Modules/Configs/RollModuleConfig.h"
#include "Meta/Modules/View/RollInfoPanel.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace Meta::Modules::View {

/// The paid roll buttons (one and ten) with their prices, and the chances behind them.
class RollModuleView : public engine::Component, public UI::Components::DraggableViews::IInteractable {
public:
    // May be unset; ShowRollInfoPanel then does nothing.
    engine::Handle<RollInfoPanel> rollInfoPanel;
    engine::Handle<engine::ui::Button> rollOneButton;
    engine::Handle<engine::ui::Button> rollX10Button;
    engine::Handle<engine::ui::Button> infoButton;
    engine::Handle<engine::ui::Text> rollOneText;
    engine::Handle<engine::ui::Text> rollX10Text;

    // Raised from the button listeners, so these stay silent until Wire has run.
    core::Event<> RollOneClick;
    core::Event<> RollX10Click;
    core::Event<> InfoButtonClick;

    void SetupPrices(double single, double ten);
    void ShowRollInfoPanel(const Configs::RollModuleConfig& single, const Configs::RollModuleConfig& ten);
    // Switches this view's three buttons only; the chances panel has its own MakeInteractive for
    // its close and OK buttons.
    void MakeInteractive(bool state) override;
    /// Wires the buttons; runs once, at the latest on Start.
    void Wire();

protected:
    void Start() override { Wire(); }
    void OnDestroy() override;

private:
    // Ids handed out by AddListener, needed to remove exactly these listeners in OnDestroy. An id
    // keeps its default value when its button was not set.
    engine::ui::UiEvent<>::ListenerId _one{};
    engine::ui::UiEvent<>::ListenerId _ten{};
    engine::ui::UiEvent<>::ListenerId _info{};
    bool _wired = false;
};

}  // namespace Meta::Modules::View
