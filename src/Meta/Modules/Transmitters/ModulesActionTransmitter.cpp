/*
 * Re-raises three UI events heard on the modules window's root as plain events, so that
 * subscribers need not know the window's event dispatcher. Configure drops the earlier listeners
 * before it looks at the new root, so one click is not reported twice, and a view without a root
 * leaves nothing connected.
 */
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"

namespace Meta::Modules::Transmitters {

void ModulesActionTransmitter::Release() {
    if (_mergeTab) _mergeTab->Dispose();
    if (_inventoryClick) _inventoryClick->Dispose();
    if (_close) _close->Dispose();
    // Emptying the optionals keeps a second Release from disposing the same listener again.
    _mergeTab.reset();
    _inventoryClick.reset();
    _close.reset();
}

void ModulesActionTransmitter::Configure(View::ModulesWindowView& view) {
    Release();
    auto* root = view.Root();
    if (!root) return;
    _mergeTab = root->AddEventListener<Events::MergeTabClickEvent>(
        [this](Events::MergeTabClickEvent&) { OnMergeTabClick.Raise(); });
    _inventoryClick = root->AddEventListener<Events::InventoryModuleClickEvent>(
        [this](Events::InventoryModuleClickEvent& e) { OnInventoryModuleClick.Raise(e.View); });
    _close = root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>(
        [this](UI::Components::Events::CloseWindowButtonEvent&) { OnCloseWindowClick.Raise(); });
}

}  // namespace Meta::Modules::Transmitters
