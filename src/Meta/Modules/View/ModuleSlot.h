#pragma once

#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "Meta/Modules/Data/ModuleCategory.h"
#include "Meta/Modules/Data/ModuleData.h"
#include "Meta/Modules/View/BaseModuleView.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>

namespace Meta::Modules::View {

/// A place for one module (an active slot of the drone, or a merge slot).
class ModuleSlot : public engine::Component, public UI::Components::DraggableViews::IInteractable {
public:
    Data::ModuleCategory category = Data::ModuleCategory::Damage;
    engine::Handle<BaseModuleView> moduleView;
    engine::Handle<engine::ui::Button> button;
    core::Event<ModuleSlot*> OnClick;

    Data::ModuleCategory Category() const { return category; }
    BaseModuleView* ModuleView() const { return moduleView.Get(); }
    int32_t Order() const { return _order; }
    void SetOrder(int32_t order) { _order = order; }

    void MakeInteractive(bool state) override;
    void Setup(std::shared_ptr<Data::ModuleData> data, std::shared_ptr<const Configs::ModuleDataConfig> config);
    void SetupIsEmpty(bool state);
    /// Wires the button and empties the view; runs once, at the latest on Start.
    void Wire();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int32_t _order = 0;
    engine::ui::UiEvent<>::ListenerId _click{};
    bool _wired = false;
};

/// A slot of the merge panel.
class MergeModuleSlot : public ModuleSlot {};

}  // namespace Meta::Modules::View
