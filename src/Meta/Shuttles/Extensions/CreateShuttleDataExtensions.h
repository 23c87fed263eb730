#pragma once

#include "Meta/Shuttles/Data/ShuttleSaveData.h"
#include "Meta/Shuttles/Data/ShuttleSlotSaveData.h"
#include "Meta/Shuttles/Data/ShuttleSlotViewData.h"
#include "Meta/Shuttles/Data/ShuttleViewData.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Shuttles::Models {
class BaseShuttleDataModel;
}
namespace Meta::Shuttles::View {
class DraggableShuttleView;
}

namespace Meta::Shuttles::Extensions {

/// Builds the view data of shuttles and slots from the saved records.
class CreateShuttleDataExtensions {
public:
    using Model = Models::BaseShuttleDataModel;

    /// Null when the profile has no such shuttle (logged there).
    static std::shared_ptr<Data::ShuttleViewData> CreateShuttleViewData(const Model& model,
                                                                        const std::string& shuttleId);
    static std::shared_ptr<Data::ShuttleViewData> CreateShuttleViewData(const Model& model,
                                                                        const Data::ShuttleSaveData& shuttle);
    /// One per slot, in slot-list order.
    static std::vector<Data::ShuttleSlotViewData> CreateShuttleSlotViewDatas(const Model& model);
    /// Only the id for a slot the provider does not know (logged there).
    static Data::ShuttleSlotViewData CreateShuttleSlotViewData(const Model& model, const std::string& slotId);
    static Data::ShuttleSlotViewData CreateShuttleSlotViewData(const Model& model,
                                                               const Data::ShuttleSlotSaveData& slot);
    /// The preview record of merging into the dragged shuttle: one more star, never stored.
    static Data::ShuttleSaveData CreateShuttleSaveDataToMergeResult(int32_t draggedStars);
    static Data::ShuttleSaveData CreateShuttleSaveDataToMergeResult(const View::DraggableShuttleView& dragged);
};

}  // namespace Meta::Shuttles::Extensions
