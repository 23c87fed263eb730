#pragma once

#include "Meta/Shuttles/Data/ShuttleViewData.h"
#include "Meta/Shuttles/View/ShuttleStarsHandler.h"
#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace Meta::Shuttles::View {

/// One shuttle of the inventory: icon, tint, stars and the equipped and merge marks.
class ShuttleView : public Utils::Pools::PoolableObject {
public:
    engine::Handle<engine::ui::RectTransform> viewRoot;
    engine::Handle<engine::ui::Image> raycastImage;
    bool shouldChangeSelectedActivity = true;
    engine::Handle<engine::GameObject> selectedForMergeRoot;
    engine::Handle<engine::ui::Image> shuttleImage;
    engine::Handle<ShuttleStarsHandler> starsHandler;
    bool shouldChangeEquippedActivity = true;
    engine::Handle<engine::GameObject> equippedRoot;

    const std::shared_ptr<Data::ShuttleViewData>& Data() const { return _data; }

    void Setup(std::shared_ptr<Data::ShuttleViewData> data);
    /// A shuttle in a merge slot takes no touches, so it can be neither tapped nor dragged again.
    void SetSelectForMergeState(bool selected);
    void UpdateIsEquipped(const Data::ShuttleViewData& data);
    void Show();
    void Hide();

private:
    std::shared_ptr<Data::ShuttleViewData> _data;
};

}  // namespace Meta::Shuttles::View
