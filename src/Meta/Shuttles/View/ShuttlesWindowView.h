#pragma once

#include "Meta/Shuttles/View/ShuttleMergeWidget.h"
#include "Meta/Shuttles/View/ShuttleSlotsWidget.h"
#include "Meta/Shuttles/View/ShuttlesInventoryViewPanel.h"
#include "UI/Components/CurrencyWidget.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Meta::Shuttles::View {

/// The hangar: the wallet, the slot row or the merge row, and the shuttle inventory.
/// Re-raises its parts' signals as its own events for the presenter.
class ShuttlesWindowView : public Windows::Common::BaseWindow {
public:
    engine::Handle<UI::Components::CurrencyWidget> coinsWidget;
    engine::Handle<UI::Components::CurrencyWidget> hardWidget;
    engine::Handle<ShuttleMergeWidget> mergeWidget;
    engine::Handle<ShuttleSlotsWidget> slotsWidget;
    engine::Handle<ShuttlesInventoryViewPanel> inventoryViewPanel;
    engine::Handle<engine::ui::Button> shuttleSlotsButton;
    engine::Handle<engine::ui::Button> goToMergeButton;
    engine::Handle<engine::ui::Button> mergeButton;
    engine::Handle<engine::ui::Button> backToSlotsButton;
    engine::Handle<engine::ui::Button> exitButton;

    core::Event<> OnCloseButton;
    core::Event<> OnShuttleSlotsButton;
    core::Event<> OnGoToMergeButton;
    core::Event<> OnBackToSlotsButton;
    core::Event<> OnMergeButton;
    core::Event<const std::string&> OnShuttleSlotSelectButton;
    core::Event<> OnBuySlotForHardButton;
    core::Event<DraggableShuttleView*> OnDropShuttleOnMergeSlot;
    core::Event<DraggableShuttleView*> OnDropOnShuttleSlot;
    core::Event<DraggableShuttleView*> OnShuttleClick;
    core::Event<ShuttleMergeSlotView*> OnMergeViewSelectButton;

    /// The merge row, merge and back buttons exactly in merge mode; the slot row and the
    /// go-to-merge button exactly outside it.
    void SetInMergeView(bool inMerge);
    /// The merge button takes touches exactly when every merge slot is full.
    void UpdateMergeButtonActivity();
    void SetShuttleSlotsButtonActivity(bool active);

    // Straight on to the parts.
    void SetShuttleSlotsViews(const std::vector<Data::ShuttleSlotViewData>& datas);
    void SetAbilityToBuyShuttleSlotForHard(bool able);
    void UpdateShuttleSlotView(const Data::ShuttleSlotViewData& data);
    void SetupInventory(std::vector<std::shared_ptr<Data::ShuttleViewData>> datas);
    void UpdateShuttleView(const std::shared_ptr<Data::ShuttleViewData>& data);
    void ClearMergeWidget();
    void HideAllShuttlesExceptStarsCount(int32_t stars);
    void HideAllShuttlesOfStarsCount(int32_t stars);
    void ShowAllShuttlesHidedToStarsCount();
    void ClearSelectedForMergeInShuttles();
    bool TryGetFirstFreeMergeSlot(ShuttleMergeSlotView*& slot) const;
    ShuttleSlotView* LastDropShuttleSlotView() const;
    ShuttleMergeSlotView* LastDropShuttleMergeSlotView() const;
    std::shared_ptr<Data::ShuttleViewData> MergeResultData() const;
    /// Draws each wallet widget with `amount` of its own currency.
    template <class F>
    void DrawCurrencies(F&& amount) {
        for (auto* widget : {coinsWidget.Get(), hardWidget.Get()})
            if (widget) widget->DrawCurrency(amount(widget->CurrencyType()));
    }

    tasks::Task<void> Construct() override;

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    std::vector<core::Subscription> _subscriptions;
    std::vector<std::pair<engine::Handle<engine::ui::Button>, uint64_t>> _buttons;
    bool _subscribed = false;
};

}  // namespace Meta::Shuttles::View
