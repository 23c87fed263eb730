#pragma once

#include "Meta/Shuttles/Data/ShuttleSlotViewData.h"
#include "Meta/Shuttles/View/ShuttleSlotView.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Meta::Shuttles::View {

/// The hangar's slot row: a fixed number of slot views, the buy button that takes the
/// last view's place while the hard slot is on offer, and the busy label.
class ShuttleSlotsWidget : public engine::Component {
public:
    engine::Handle<engine::ui::Button> buySlotForHardButton;
    /// Optional.
    engine::Handle<engine::ui::Text> slotsBusyLabel;
    std::vector<engine::Handle<ShuttleSlotView>> views;

    core::Event<>& OnBuySlotForHardButton() { return _onBuySlotForHardButton; }
    core::Event<const std::string&>& OnShuttleSlotSelectButton() { return _onShuttleSlotSelectButton; }

    /// View i shows entry i; views past the list are locked. Slots past the views are not shown.
    void SetShuttleSlotsViews(const std::vector<Data::ShuttleSlotViewData>& datas);
    void SetAbilityToBuyShuttleSlotForHard(bool able);
    /// The view of that slot, else the first locked view, shows the data.
    void UpdateShuttleSlotView(const Data::ShuttleSlotViewData& data);
    /// "{0} / {1} busy": views with a shuttle over views not locked.
    static std::string BusyText(int32_t busy, int32_t opened);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Listen();
    void UpdateBusyLabel();

    core::Event<> _onBuySlotForHardButton;
    core::Event<const std::string&> _onShuttleSlotSelectButton;
    std::vector<core::Subscription> _subscriptions;
    std::optional<uint64_t> _buyListener;
};

}  // namespace Meta::Shuttles::View
