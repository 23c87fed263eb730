/*
 * Supplies the shuttle side of a scrolling panel of draggable cards: the base template receives
 * the factory, pool, card and drag component types, and the protected overrides fill or switch
 * single cards. Callers pass records in through Setup and can then filter, refresh or look up the
 * cards. A drop is reported in two steps: the target slot is stored, then an event is raised with
 * the dropped card.
 */
#pragma once

#include "Meta/Shuttles/Data/ShuttleViewData.h"
#include "Meta/Shuttles/Factories/DraggableShuttleViewsFactory.h"
#include "Meta/Shuttles/Pools/DraggableShuttleViewPool.h"
#include "Meta/Shuttles/View/DraggableShuttleComponent.h"
#include "Meta/Shuttles/View/DraggableShuttleView.h"
#include "Meta/Shuttles/View/ShuttleMergeSlotView.h"
#include "Meta/Shuttles/View/ShuttleSlotView.h"
#include "UI/Components/DraggableViews/DraggableViewsWithScrollPanel.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Meta::Shuttles::View {

/// The owned shuttles as draggable items; a drop lands on a merge slot or a shuttle slot.
class ShuttlesInventoryViewPanel : public UI::Components::DraggableViews::DraggableViewsWithScrollPanel<
                                       Factories::DraggableShuttleViewsFactory, Pools::DraggableShuttleViewPool,
                                       DraggableShuttleView, DraggableShuttleComponent> {
public:
    // Carries the card only; a handler gets the slot from LastDropShuttleMergeSlotView.
    core::Event<DraggableShuttleView*> OnDropOnMergeSlot;
    core::Event<DraggableShuttleView*> OnDropOnShuttleSlot;

    // A drop on a merge slot does not clear this, so it is meaningful while OnDropOnShuttleSlot is
    // being handled.
    ShuttleSlotView* LastDropShuttleSlotView() const { return _lastSlot.Get(); }
    ShuttleMergeSlotView* LastDropShuttleMergeSlotView() const { return _lastMergeSlot.Get(); }
    const std::vector<std::shared_ptr<Data::ShuttleViewData>>& Datas() const { return _datas; }

    void Setup(std::vector<std::shared_ptr<Data::ShuttleViewData>> datas);
    void UpdateShuttleView(const std::shared_ptr<Data::ShuttleViewData>& data);
    void HideAllShuttlesExceptStarsCount(int32_t stars);
    void HideAllShuttlesOfStarsCount(int32_t stars);
    // Activates every card again, whichever star filter hid it.
    void ShowAllShuttlesHidedToStarsCount();
    void ClearSelectedForMergeInShuttles();
    /// The item that shows this shuttle; null when none does.
    DraggableShuttleView* FindItem(const std::string& shuttleId) const;

    /// Drop routing over the UI hits under the finger, nearest first; public for tests.
    bool TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results, DraggableShuttleView* card) override;

protected:
    void SetupAndShowAtIndex(DraggableShuttleView* card, int index) override;
    void SetupAndShowAsCopy(DraggableShuttleView* copy, DraggableShuttleView* card) override;
    void Hide(DraggableShuttleView* card) override;
    void Show(DraggableShuttleView* card) override;

private:
    // Defined in the .cpp, so it can be used only from there.
    template <class F>
    void ForEachItem(F&& f) const;

    std::vector<std::shared_ptr<Data::ShuttleViewData>> _datas;
    engine::Handle<ShuttleSlotView> _lastSlot;
    engine::Handle<ShuttleMergeSlotView> _lastMergeSlot;
};

}  // namespace Meta::Shuttles::View
