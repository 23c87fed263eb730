/*
 * Gives both shuttle window presenters short calls for turning saved shuttles and slots into view
 * data. Each method passes the presenter's model to the shared builders, so the windows get their
 * data from the same code.
 */
#pragma once

#include "Meta/Shuttles/Extensions/CreateShuttleDataExtensions.h"
#include "Meta/Shuttles/Models/BaseShuttleDataModel.h"
#include "packages/windows/Common/BasePresenter.h"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace Meta::Shuttles::Presenters {

/// The presenter base of both shuttle windows: the view-data builders over its model.
template <class TModel, class TWindow>
requires std::derived_from<TModel, Models::BaseShuttleDataModel>
class BaseShuttleDataPresenter : public Windows::Common::BasePresenter<TModel, TWindow> {
public:
    using Windows::Common::BasePresenter<TModel, TWindow>::BasePresenter;

protected:
    using Builders = Extensions::CreateShuttleDataExtensions;

    // `Model` belongs to a base that depends on the template parameters, so it is found only
    // through `this->`.
    std::shared_ptr<Data::ShuttleViewData> CreateShuttleViewData(const std::string& shuttleId) const {
        return Builders::CreateShuttleViewData(*this->Model, shuttleId);
    }
    // For callers that already hold the saved record; the overload above starts from an id.
    std::shared_ptr<Data::ShuttleViewData> CreateShuttleViewData(const Data::ShuttleSaveData& shuttle) const {
        return Builders::CreateShuttleViewData(*this->Model, shuttle);
    }
    // Returns a new vector on each call, so a window must ask again after slots change.
    std::vector<Data::ShuttleSlotViewData> CreateShuttleSlotViewDatas() const {
        return Builders::CreateShuttleSlotViewDatas(*this->Model);
    }
    Data::ShuttleSlotViewData CreateShuttleSlotViewData(const std::string& slotId) const {
        return Builders::CreateShuttleSlotViewData(*this->Model, slotId);
    }
    // Takes the record itself, so the caller must have checked that the slot exists.
    Data::ShuttleSlotViewData CreateShuttleSlotViewData(const Data::ShuttleSlotSaveData& slot) const {
        return Builders::CreateShuttleSlotViewData(*this->Model, slot);
    }
};

}  // namespace Meta::Shuttles::Presenters
