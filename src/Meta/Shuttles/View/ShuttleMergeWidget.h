#pragma once

#include "Meta/Shuttles/View/ShuttleMergeSlotView.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <vector>

namespace Meta::Shuttles::View {

/// The merge row: as many places as one merge consumes, and the result.
class ShuttleMergeWidget : public engine::Component {
public:
    std::vector<engine::Handle<ShuttleMergeSlotView>> views;
    engine::Handle<ShuttleMergeSlotView> resultView;

    core::Event<ShuttleMergeSlotView*>& OnMergeViewSelectButton() { return _onMergeViewSelectButton; }

    bool TryGetFirstFreeMergeSlot(ShuttleMergeSlotView*& slot) const;
    /// True for an empty row too.
    bool GetIsAllMergeSlotsFree() const;
    /// False for an empty row: a merge of nothing is never ready.
    bool GetIsAllMergeSlotsFull() const;
    /// Every other place shows the shuttle as an example; the result shows `result`.
    void SetShuttlePreviewInMergeSlot(const ShuttleMergeSlotView* chosen, const Data::ShuttleViewData& shuttle,
                                      std::shared_ptr<Data::ShuttleViewData> result);
    void Clear();
    std::shared_ptr<Data::ShuttleViewData> ResultData() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe();

    core::Event<ShuttleMergeSlotView*> _onMergeViewSelectButton;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Shuttles::View
