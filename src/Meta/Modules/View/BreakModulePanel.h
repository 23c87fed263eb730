#pragma once

#include "Meta/Modules/Data/WalletUpdateData.h"
#include "Meta/Modules/View/BaseModuleView.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace Meta::Modules::View {

/// Offers to break the module dropped on the break slot, with its payout.
class BreakModulePanel : public engine::Component, public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<engine::GameObject> root;
    engine::Handle<BaseModuleView> view;
    engine::Handle<engine::ui::Text> priceText;
    engine::Handle<engine::ui::Button> breakButton;
    engine::Handle<engine::ui::Button> closeButton;

    core::Event<DraggableModuleView*> BreakModuleClick;

    DraggableModuleView* OfferedView() const { return _offered.Get(); }

    void ShowPanel(DraggableModuleView* offered, const Data::WalletUpdateData& payout);
    void Hide();
    void MakeInteractive(bool state) override;
    /// Wires the buttons and hides the panel; runs once, at the latest on Start.
    void Wire();

protected:
    void Start() override { Wire(); }
    void OnDestroy() override;

private:
    void OnBreakClick();

    engine::Handle<DraggableModuleView> _offered;
    engine::ui::UiEvent<>::ListenerId _break{};
    engine::ui::UiEvent<>::ListenerId _close{};
    bool _wired = false;
};

}  // namespace Meta::Modules::View
