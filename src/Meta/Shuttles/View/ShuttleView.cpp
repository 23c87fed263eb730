/*
 * Draws one shuttle's shared data record onto its widgets and writes the merge mark back into that
 * same record, so a later Setup from it shows the mark as it was left. Show and Hide act on
 * viewRoot alone.
 */
#include "Meta/Shuttles/View/ShuttleView.h"

#include "platform/engine/SpriteLibrary.h"

#include <utility>

namespace Meta::Shuttles::View {

void ShuttleView::Setup(std::shared_ptr<Data::ShuttleViewData> data) {
    _data = std::move(data);
    // With null data the widgets keep their last look, though the stored record is already gone.
    if (!_data) return;
    if (auto* image = shuttleImage.Get()) {
        image->SetSprite(_data->Info().Icon.empty() ? nullptr : engine::SpriteLibrary::Get(_data->Info().Icon));
        image->SetColor(_data->Info().Color);
    }
    if (auto* stars = starsHandler.Get()) stars->SetStars(_data->StarsCount());
    SetSelectForMergeState(_data->IsSelectedForMerge);
    UpdateIsEquipped(*_data);
}

void ShuttleView::SetSelectForMergeState(bool selected) {
    // The record is written even when the mark itself is not to be toggled.
    if (_data) _data->IsSelectedForMerge = selected;
    if (shouldChangeSelectedActivity)
        if (auto* root = selectedForMergeRoot.Get()) root->SetActive(selected);
    if (auto* image = raycastImage.Get()) image->SetRaycastTarget(!selected);
}

void ShuttleView::UpdateIsEquipped(const Data::ShuttleViewData& data) {
    if (shouldChangeEquippedActivity)
        if (auto* root = equippedRoot.Get()) root->SetActive(data.IsEquipped());
}

void ShuttleView::Show() {
    if (auto* root = viewRoot.Get()) root->GetGameObject()->SetActive(true);
}

void ShuttleView::Hide() {
    if (auto* root = viewRoot.Get()) root->GetGameObject()->SetActive(false);
}

}  // namespace Meta::Shuttles::View
