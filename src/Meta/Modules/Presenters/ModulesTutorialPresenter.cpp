/*
 * Finds parts of the modules window for the tutorials and switches what reacts to touch. The
 * public methods reach the window through View, which throws once the window is destroyed. A
 * missing tutorial element gives null or no action instead, so callers have to test what they get.
 */
#include "Meta/Modules/Presenters/ModulesTutorialPresenter.h"

#include "Meta/Modules/Models/ModulesWindowModel.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Meta::Modules::Presenters {

// The window is held by a handle that shows when it is gone; the model is a bare reference and
// must outlive this object.
ModulesTutorialPresenter::ModulesTutorialPresenter(View::ModulesWindowView* view,
                                                   const Models::ModulesWindowModel& model)
    : _view(view), _model(model) {}

View::ModulesWindowView* ModulesTutorialPresenter::View() const {
    auto* view = _view.Get();
    if (!view) throw std::runtime_error("The modules window has been destroyed");
    return view;
}

engine::Transform* ModulesTutorialPresenter::GetRoot() const {
    auto* root = View()->Root();
    return root ? root->GetTransform() : nullptr;
}

engine::ui::Button* ModulesTutorialPresenter::GetMergeTab() const {
    auto* elements = View()->Tutorial();
    // Without tutorial elements the window's own merge button is used. With them their tab is
    // returned, even when it is unset.
    return elements ? elements->MergeTab.Get() : View()->mergeModulesButton.Get();
}

engine::ui::RectTransform* ModulesTutorialPresenter::GetMergeTabClickAnchor() const {
    auto* elements = View()->Tutorial();
    return elements ? elements->MergeAnchor.Get() : nullptr;
}

void ModulesTutorialPresenter::MakeInteractive(bool state) const {
    View()->MakeInteractive(state);
    // Set after the window as a whole, so the tab's own rule has the last word: enabling the
    // window before the merge tutorial starts still leaves the tab off.
    if (auto* tab = GetMergeTab()) tab->SetInteractable(state && _model.MergeTabIsActive());
}

void ModulesTutorialPresenter::MakeEquipmentButtonInteractive(bool state) const {
    auto* elements = View()->Tutorial();
    if (auto* button = elements ? elements->EquipButton.Get() : nullptr) button->SetInteractable(state);
}

void ModulesTutorialPresenter::MakeInventorySlotInteractive(const std::string& typeId, bool state) const {
    auto* inventory = View()->inventoryPanel.Get();
    if (!inventory) return;
    for (const auto& handle : inventory->Views) {
        View::DraggableModuleView* card = handle.Get();
        // A handle may be empty, and a card may lack its view or its drag part; such cards are
        // passed over.
        if (!card || !card->BaseView() || !card->Draggable()) continue;
        const auto& data = card->BaseView()->Data();
        // The loop goes on after a match, because several cards can share one module type.
        if (data && data->ID == typeId) card->Draggable()->MakeInteractive(state);
    }
}

View::DraggableModuleView* ModulesTutorialPresenter::GetFirstModuleInInventory() const {
    auto* inventory = View()->inventoryPanel.Get();
    // Only the first entry counts: if its card is gone this throws, even when later cards are
    // alive.
    if (!inventory || inventory->Views.empty() || !inventory->Views.front().Get())
        throw std::runtime_error("The modules inventory shows no module");
    return inventory->Views.front().Get();
}

engine::ui::RectTransform* ModulesTutorialPresenter::GetEquipButtonClickAnchor() const {
    auto* elements = View()->Tutorial();
    return elements ? elements->EquipButtonAnchor.Get() : nullptr;
}

engine::ui::RectTransform* ModulesTutorialPresenter::GetEquipButton() const {
    auto* elements = View()->Tutorial();
    auto* button = elements ? elements->EquipButton.Get() : nullptr;
    // The rectangle is looked up on the button's object, so an unset button has to give null
    // first.
    return button ? engine::ui::RectTransform::Of(button->GetGameObject()) : nullptr;
}

engine::GameObject* ModulesTutorialPresenter::GetDeployArea() const {
    auto* elements = View()->Tutorial();
    return elements ? elements->DeployAreaHighlight.Get() : nullptr;
}

engine::GameObject* ModulesTutorialPresenter::GetMergeArea() const {
    auto* elements = View()->Tutorial();
    return elements ? elements->MergeAreaHighlight.Get() : nullptr;
}

// Null when the window has no tutorial elements or this highlight is unset, as for the two areas
// above.
engine::GameObject* ModulesTutorialPresenter::GetMergeAndInventoryArea() const {
    auto* elements = View()->Tutorial();
    return elements ? elements->MergeAndInventoryAreaHighlight.Get() : nullptr;
}

}  // namespace Meta::Modules::Presenters
