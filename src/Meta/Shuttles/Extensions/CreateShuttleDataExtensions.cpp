/*
 * Turns saved shuttle and slot records into the data the views show, reading everything else it
 * needs through the model. The overloads that take an id find the record and pass it on to those
 * that take a record. Gaps in the data do not stop the conversion of a record: the affected fields
 * keep their defaults. The merge helpers make a temporary save record for the preview, which can
 * go through the same conversion as an owned shuttle.
 */
#include "Meta/Shuttles/Extensions/CreateShuttleDataExtensions.h"

#include "Meta/Shuttles/Models/BaseShuttleDataModel.h"
#include "Meta/Shuttles/View/DraggableShuttleView.h"
#include "Meta/Shuttles/View/ShuttleView.h"

namespace Meta::Shuttles::Extensions {

std::shared_ptr<Data::ShuttleViewData> CreateShuttleDataExtensions::CreateShuttleViewData(
    const Model& model, const std::string& shuttleId) {
    const auto shuttle = model.GetShuttle(shuttleId);
    return shuttle ? CreateShuttleViewData(model, *shuttle) : nullptr;
}

std::shared_ptr<Data::ShuttleViewData> CreateShuttleDataExtensions::CreateShuttleViewData(
    const Model& model, const Data::ShuttleSaveData& shuttle) {
    // Without a row for this star count the view data gets a default one: multiplier 1, no icon
    // name and white. The star count itself is still the saved one.
    const auto* info = model.GetShuttleInfoToStarsCount(shuttle.StarsCount());
    return std::make_shared<Data::ShuttleViewData>(shuttle.ID(), info ? *info : Configs::ShuttleInfoToStars{},
                                                   shuttle.StarsCount(), model.IsShuttleInSlot(shuttle.ID()));
}

std::vector<Data::ShuttleSlotViewData> CreateShuttleDataExtensions::CreateShuttleSlotViewDatas(const Model& model) {
    std::vector<Data::ShuttleSlotViewData> datas;
    for (const auto& slot : model.ShuttleSlotDatas()) datas.push_back(CreateShuttleSlotViewData(model, *slot));
    return datas;
}

Data::ShuttleSlotViewData CreateShuttleDataExtensions::CreateShuttleSlotViewData(const Model& model,
                                                                                 const std::string& slotId) {
    // An unknown slot comes out looking like a free one, with the requested id and no icons.
    const auto slot = model.GetShuttleSlot(slotId);
    return slot ? CreateShuttleSlotViewData(model, *slot) : Data::ShuttleSlotViewData(slotId);
}

Data::ShuttleSlotViewData CreateShuttleDataExtensions::CreateShuttleSlotViewData(
    const Model& model, const Data::ShuttleSlotSaveData& slot) {
    // Starts as a free slot. If the shuttle id, the shuttle or its stars row is missing, it stays
    // that way: no shuttle icon, 0 stars and multiplier 0.
    Data::ShuttleSlotViewData data(slot.ID());
    if (slot.HasShuttleId())
        if (const auto shuttle = model.GetShuttle(*slot.ShuttleId()))
            if (const auto* info = model.GetShuttleInfoToStars(shuttle->StarsCount()))
                data.SetShuttleInfo(info->Icon, info->Color, shuttle->StarsCount(), info->Multiplier);
    // Runs whether or not the slot has a shuttle. HasShuttleSlot is tested before the mining
    // progress is read. The loop does not stop at a match, so if several planets name this slot,
    // the last one sets the icon.
    for (const auto& planet : model.PlanetMiningDatas())
        if (planet && planet->HasShuttleSlot() && planet->MiningProgressData()->ShuttleSlotId() == slot.ID())
            data.SetPlanetIcon(model.GetPlanetIcon(planet->PlanetId()));
    return data;
}

// Dragging a shuttle with 2 stars gives a record with 3 stars and the id "merge_result".
Data::ShuttleSaveData CreateShuttleDataExtensions::CreateShuttleSaveDataToMergeResult(int32_t draggedStars) {
    return Data::ShuttleSaveData(Data::ShuttleViewData::MergeResultId, draggedStars + 1);
}

Data::ShuttleSaveData CreateShuttleDataExtensions::CreateShuttleSaveDataToMergeResult(
    const View::DraggableShuttleView& dragged) {
    // A missing view or missing data counts as 0 stars, so the preview then shows 1 star.
    const auto* view = dragged.ShuttleView();
    return CreateShuttleSaveDataToMergeResult(view && view->Data() ? view->Data()->StarsCount() : 0);
}

}  // namespace Meta::Shuttles::Extensions
