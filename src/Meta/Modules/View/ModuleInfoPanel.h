/*
 * Declares the info panel for one module, with what it shows kept apart from the action it offers.
 * Clicks on equip and unequip leave as events that carry the view or slot remembered in the
 * private handles, while closing just forgets both.
 */
#pragma once

#include "Meta/Modules/View/BaseModuleView.h"
#include "Meta/Modules/View/ModuleLevelInfoView.h"
#include "Meta/Modules/View/ModuleLevelView.h"
#include "Meta/Modules/View/ModuleSlot.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace Meta::Modules::View {

/// A module's name, rarity and levels, with equip (for an inventory card) or unequip
/// (for an active slot).
class ModuleInfoPanel : public engine::Component, public UI::Components::DraggableViews::IInteractable {
public:
    // Only this object is switched on and off; the component's own object is left alone.
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> equipButton;
    engine::Handle<engine::ui::Button> unEquipButton;
    // The position in the list is the level the row shows, so the order matters.
    std::vector<engine::Handle<ModuleLevelInfoView>> levelInfoViews;
    engine::Handle<ModuleLevelView> levelView;
    engine::Handle<BaseModuleView> moduleView;
    engine::Handle<engine::ui::Text> moduleNameText;
    engine::Handle<engine::ui::Text> moduleDescriptionText;
    engine::Handle<engine::ui::Text> rarityText;

    core::Event<BaseModuleView*> EquipButtonClick;
    core::Event<ModuleSlot*> UnEquipButtonClick;

    BaseModuleView* ShownView() const { return _view.Get(); }
    // Null unless SetUnEquipType was given a slot since the last Hide.
    ModuleSlot* ShownSlot() const { return _slot.Get(); }
    bool IsShown() const { return root && root->ActiveSelf(); }

    void ShowPanel(BaseModuleView* view);
    void SetEquipType();
    // Call after ShowPanel: the first ShowPanel wires the panel and so clears the slot.
    void SetUnEquipType(ModuleSlot* slot);
    void Hide();
    void MakeInteractive(bool state) override;
    /// Wires the buttons and hides the panel; runs once, at the latest on Start.
    void Wire();

protected:
    void Start() override { Wire(); }
    void OnDestroy() override;

private:
    void OnEquip();
    void OnUnEquip();

    engine::Handle<BaseModuleView> _view;
    engine::Handle<ModuleSlot> _slot;
    // The three ids are kept so that OnDestroy can remove exactly these listeners.
    engine::ui::UiEvent<>::ListenerId _close{};
    engine::ui::UiEvent<>::ListenerId _equip{};
    engine::ui::UiEvent<>::ListenerId _unEquip{};
    bool _wired = false;
};

}  // namespace Meta::Modules::View
