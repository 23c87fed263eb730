/*
 * Declares the inventory on top of a generic scroll panel that is given the factory, pool, card
 * and drag component as template arguments. A drop leaves here as an event carrying only the card;
 * the place it fell on is read back from a LastDrop getter while the event is handled. The drop
 * routing holds no rule about whether a module may go there.
 */
#pragma once

#include "Meta/Modules/Data/SetupModuleData.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/Modules/Pools/DraggableModulesViewPool.h"
#include "Meta/Modules/View/BreakModuleView.h"
#include "Meta/Modules/View/DraggableModuleComponent.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "Meta/Modules/View/ModuleSlot.h"
#include "UI/Components/DraggableViews/DraggableViewsWithScrollPanel.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace Meta::Modules::View {

/// The owned modules as draggable cards; routes a drop to the merge slot, the break
/// slot or an active slot under the finger.
class ModulesInventoryPanel : public UI::Components::DraggableViews::DraggableViewsWithScrollPanel<
                                  Factories::DraggableModulesViewFactory, Pools::DraggableModulesViewPool,
                                  DraggableModuleView, DraggableModuleComponent>,
                              public UI::Components::DraggableViews::IInteractable {
public:
    engine::Handle<engine::ui::Button> changeSortingButton;

    // The argument is the dropped card; the getters below give the slot it fell on.
    core::Event<DraggableModuleView*> OnDropModuleOnSlot;
    core::Event<DraggableModuleView*> OnDropModuleOnMergeSlot;
    core::Event<DraggableModuleView*> OnDropModuleOnBreakSlot;
    core::Event<> SwitchSorting;

    // Null until a drop has hit an active slot; later drops on other targets do not clear it.
    ModuleSlot* LastDropModuleOnSlotSlot() const { return _lastSlot.Get(); }
    BreakModuleView* LastDropBreakModuleView() const { return _lastBreak.Get(); }
    MergeModuleSlot* LastDropMergeModuleSlot() const { return _lastMerge.Get(); }
    // In the order last given to Setup.
    const std::vector<Data::SetupModuleData>& Datas() const { return _datas; }

    void Setup(std::vector<Data::SetupModuleData> datas);
    void MakeInteractive(bool state) override;
    // These three raise the events directly, without a raycast, and leave the stored slots
    // untouched.
    void DropModuleOnSlot(DraggableModuleView* view) { OnDropModuleOnSlot.Raise(view); }
    void DropModuleOnMergeSlot(DraggableModuleView* view) { OnDropModuleOnMergeSlot.Raise(view); }
    void DropModuleOnBreakSlot(DraggableModuleView* view) { OnDropModuleOnBreakSlot.Raise(view); }

    /// Drop routing over the UI hits under the finger, nearest first; public for the window's tests.
    bool TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results, DraggableModuleView* card) override;

protected:
    void SetupAndShowAtIndex(DraggableModuleView* card, int index) override;
    // Gives the copy the same data and config as the card, then shows it.
    void SetupAndShowAsCopy(DraggableModuleView* copy, DraggableModuleView* card) override;
    void Hide(DraggableModuleView* card) override;
    void Show(DraggableModuleView* card) override;
    void Start() override;
    void OnDestroy() override;

private:
    // A card's index is a position in this list.
    std::vector<Data::SetupModuleData> _datas;
    engine::Handle<ModuleSlot> _lastSlot;
    engine::Handle<BreakModuleView> _lastBreak;
    engine::Handle<MergeModuleSlot> _lastMerge;
    // Meaningful only while _sortWired is true.
    engine::ui::UiEvent<>::ListenerId _sortListener{};
    bool _sortWired = false;
};

}  // namespace Meta::Modules::View
