/*
 * Shows the details of one module and turns its button clicks into equip and unequip events. A
 * caller opens it with ShowPanel and then picks the button with SetEquipType or SetUnEquipType.
 * _view and _slot remember what the panel is about until Hide drops them, and a click on any of
 * the three buttons ends in Hide.
 */
#include "Meta/Modules/View/ModuleInfoPanel.h"

#include "Meta/Modules/RollRarityNames.h"

namespace Meta::Modules::View {

namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

}  // namespace

void ModuleInfoPanel::Wire() {
    if (_wired) return;
    _wired = true;
    if (auto* b = closeButton.Get()) _close = b->OnClick().AddListener([this] { Hide(); });
    if (auto* b = equipButton.Get()) _equip = b->OnClick().AddListener([this] { OnEquip(); });
    if (auto* b = unEquipButton.Get()) _unEquip = b->OnClick().AddListener([this] { OnUnEquip(); });
    Hide();
}

void ModuleInfoPanel::OnDestroy() {
    if (!_wired) return;
    if (auto* b = closeButton.Get()) b->OnClick().RemoveListener(_close);
    if (auto* b = equipButton.Get()) b->OnClick().RemoveListener(_equip);
    if (auto* b = unEquipButton.Get()) b->OnClick().RemoveListener(_unEquip);
}

void ModuleInfoPanel::ShowPanel(BaseModuleView* view) {
    // Has to come before _view is stored: the first Wire ends in Hide, which would clear it again.
    // Once wired, a later Start no longer hides an open panel.
    Wire();
    _view = view;
    const auto data = view ? view->Data() : nullptr;
    const auto config = view ? view->Config() : nullptr;
    if (auto* shown = moduleView.Get()) {
        shown->Setup(data, config);
        shown->SetupIsEmpty(!data || !config);
    }
    if (config) {
        if (auto* t = moduleNameText.Get()) t->SetText(config->ModuleName);
        if (auto* t = moduleDescriptionText.Get()) t->SetText(config->ModuleDescription);
    }
    if (data) {
        if (auto* t = rarityText.Get()) t->SetText(RollRarityNames::ToRarityName(data->level));
        if (auto* level = levelView.Get()) level->SetLevelView(data->level);
    }
    // Row i stands for level i; rows are switched off when either record is missing, and Setup
    // hides those past the type's last level.
    for (size_t i = 0; i < levelInfoViews.size(); ++i) {
        ModuleLevelInfoView* row = levelInfoViews[i].Get();
        if (!row) continue;
        if (data && config)
            row->Setup(*data, *config, static_cast<int32_t>(i));
        else
            row->GetGameObject()->SetActive(false);
    }
    if (auto* r = root.Get()) r->SetActive(true);
}

void ModuleInfoPanel::SetEquipType() {
    SetShown(equipButton.Get(), true);
    SetShown(unEquipButton.Get(), false);
}

void ModuleInfoPanel::SetUnEquipType(ModuleSlot* slot) {
    _slot = slot;
    SetShown(equipButton.Get(), false);
    SetShown(unEquipButton.Get(), true);
}

void ModuleInfoPanel::OnEquip() {
    // Raised before Hide, so listeners can still read ShownView(); afterwards both handles are
    // empty.
    if (auto* view = _view.Get()) EquipButtonClick.Raise(view);
    Hide();
}

void ModuleInfoPanel::OnUnEquip() {
    if (auto* slot = _slot.Get()) UnEquipButtonClick.Raise(slot);
    Hide();
}

void ModuleInfoPanel::Hide() {
    _view = {};
    _slot = {};
    if (auto* r = root.Get()) r->SetActive(false);
}

void ModuleInfoPanel::MakeInteractive(bool state) {
    if (auto* b = equipButton.Get()) b->SetInteractable(state);
    if (auto* b = unEquipButton.Get()) b->SetInteractable(state);
    if (auto* b = closeButton.Get()) {
        b->SetInteractable(state);
        // The close button disappears while the panel is not interactive; the other two only stop
        // reacting.
        b->GetGameObject()->SetActive(state);
    }
}

}  // namespace Meta::Modules::View
