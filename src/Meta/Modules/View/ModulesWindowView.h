#pragma once

#include "Meta/Modules/Configs/RollModuleConfig.h"
#include "Meta/Modules/Data/DroneParameterUiData.h"
#include "Meta/Modules/Data/SetupModuleData.h"
#include "Meta/Modules/Data/WalletUpdateData.h"
#include "Meta/Modules/View/BreakModulePanel.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "Meta/Modules/View/DronePreviewPanel.h"
#include "Meta/Modules/View/MergeModulesPanel.h"
#include "Meta/Modules/View/ModuleInfoPanel.h"
#include "Meta/Modules/View/ModulesInventoryPanel.h"
#include "Meta/Modules/View/ModulesTutorialElements.h"
#include "Meta/Modules/View/RollModuleView.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"

#include <memory>
#include <vector>

namespace Meta::Modules::View {

/// The modules workshop: the inventory, the drone and merge tabs and the exit. Turns its
/// widgets' signals into events for the presenter and UI events on its root.
class ModulesWindowView : public Windows::Common::BaseWindow, public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<UI::Components::RootUIElement> root;
    engine::Handle<ModulesInventoryPanel> inventoryPanel;
    engine::Handle<DronePreviewPanel> dronePreviewPanel;
    engine::Handle<MergeModulesPanel> mergeModulesPanel;
    engine::Handle<RollModuleView> rollModuleView;
    engine::Handle<BreakModulePanel> breakModulePanel;
    engine::Handle<ModuleInfoPanel> moduleInfoPanel;
    engine::Handle<UI::Components::CloseWindowButton> exitButton;
    engine::Handle<engine::ui::Button> mergeModulesButton;
    engine::Handle<engine::ui::Button> dronePreviewButton;
    std::shared_ptr<engine::Sprite> normalButton;
    std::shared_ptr<engine::Sprite> selectedButton;
    engine::Handle<ModulesTutorialElements> tutorial;

    core::Event<> OnCloseButtonClick;
    core::Event<DraggableModuleView*> DropModuleOnSlot;
    core::Event<DraggableModuleView*> DropModuleOnMergeSlot;
    core::Event<DraggableModuleView*> DropModuleOnBreakSlot;
    core::Event<DraggableModuleView*> TryClickDropModuleOnSlot;
    core::Event<ModuleSlot*> OnClickActiveModule;
    core::Event<ModuleSlot*> OnClickMergeModule;
    core::Event<> UpdateForMergePanel;
    core::Event<> OnTryMergeButtonClick;
    core::Event<> SwitchSorting;
    core::Event<> RollOneClick;
    core::Event<> RollX10Click;
    core::Event<> RollInfoButtonClick;
    core::Event<DraggableModuleView*> BreakModuleFromPanel;
    core::Event<BaseModuleView*> EquipButtonClick;
    core::Event<ModuleSlot*> UnEquipButtonClick;

    UI::Components::RootUIElement* Root() const { return root.Get(); }
    ModulesTutorialElements* Tutorial() const { return tutorial.Get(); }
    bool IsMergePanelActive() const { return mergeModulesPanel && mergeModulesPanel->IsActive(); }
    ModuleSlot* LastDropModuleOnSlotSlot() const;
    MergeModuleSlot* LastDropMergeModuleSlot() const;
    BreakModuleView* LastDropBreakModuleView() const;

    // Straight on to the panels.
    void SetupAllModules(std::vector<Data::SetupModuleData> pairs);
    void SetupActiveModules(const std::vector<Data::SetupModuleData>& pairs);
    void SetupMergeModules(const std::vector<Data::SetupModuleData>& pairs);
    void SetMergeState(bool state);
    void SetupDroneParameters(const std::vector<Data::DroneParameterUiData>& rows);
    void SetDroneLevelView(int32_t level);
    void SetupRollPrices(double single, double ten);
    void ShowRollInfoPanel(const Configs::RollModuleConfig& single, const Configs::RollModuleConfig& ten);
    void ShowBreakPanel(DraggableModuleView* view, const Data::WalletUpdateData& payout);
    void ShowModuleInfoPanelWithEquip(BaseModuleView* view);
    void ShowModuleInfoPanelWithUnEquip(ModuleSlot* slot);

    /// The exit (also hidden), both tabs and every shown widget that can be made interactive.
    void MakeInteractive(bool state) override;

    /// The drone tab; `notify` raises UpdateForMergePanel (not at opening).
    void SelectDronePreviewTab(bool notify = true);
    /// The merge tab: raises UpdateForMergePanel and tells the root.
    void SelectMergeTab();
    /// Subscribes to the widgets; the window's deconstruction removes exactly these.
    void SubscribeWidgets();
    void UnsubscribeWidgets();
    /// An inventory card tap: the presenter acts first, then the root hears of it.
    void ClickInventoryModule(DraggableModuleView* view);
    void ClickExit();

    tasks::Task<void> Construct() override;
    tasks::Task<void> Deconstruct() override;

private:
    void SetTab(engine::ui::Button* button, bool selected);

    std::vector<core::Subscription> _subscriptions;
    engine::ui::UiEvent<>::ListenerId _mergeTab{};
    engine::ui::UiEvent<>::ListenerId _previewTab{};
    engine::ui::UiEvent<>::ListenerId _exit{};
    bool _subscribed = false;
};

}  // namespace Meta::Modules::View
