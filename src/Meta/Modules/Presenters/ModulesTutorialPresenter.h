#pragma once

#include "platform/engine/Handle.h"

#include <string>

namespace engine {
class Transform;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
class GameObject;
}  // namespace engine

namespace Meta::Modules::Models {
class ModulesWindowModel;
}
namespace Meta::Modules::View {
class DraggableModuleView;
class ModulesWindowView;
}  // namespace Meta::Modules::View

namespace Meta::Modules::Presenters {

/// The module tutorials' hold on the modules window: what to point at, what to light up
/// and what the player may touch meanwhile. Lives with the window's presenter.
class ModulesTutorialPresenter {
public:
    ModulesTutorialPresenter(View::ModulesWindowView* view, const Models::ModulesWindowModel& model);

    engine::Transform* GetRoot() const;
    engine::ui::Button* GetMergeTab() const;
    engine::ui::RectTransform* GetMergeTabClickAnchor() const;
    /// The whole window; the merge tab only while the merge tutorial has started or is done.
    void MakeInteractive(bool state) const;
    void MakeEquipmentButtonInteractive(bool state) const;
    /// Cards of that module type can (not) be picked up.
    void MakeInventorySlotInteractive(const std::string& typeId, bool state) const;
    /// Throws when the inventory shows no card.
    View::DraggableModuleView* GetFirstModuleInInventory() const;
    engine::ui::RectTransform* GetEquipButtonClickAnchor() const;
    engine::ui::RectTransform* GetEquipButton() const;
    engine::GameObject* GetDeployArea() const;
    engine::GameObject* GetMergeArea() const;
    engine::GameObject* GetMergeAndInventoryArea() const;

private:
    View::ModulesWindowView* View() const;

    engine::Handle<View::ModulesWindowView> _view;
    const Models::ModulesWindowModel& _model;
};

}  // namespace Meta::Modules::Presenters
