/*
 * Keeps a module record and its config and paints them onto UI parts, skipping handles that are
 * unset. Setup stores both pointers first, because SetLevel and SetupView read them back. The
 * record is shared, so calling SetLevel alone is enough to show a level changed in place.
 */
#include "Meta/Modules/View/BaseModuleView.h"

#include "platform/engine/SpriteLibrary.h"

#include <algorithm>
#include <utility>

namespace Meta::Modules::View {

namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

}  // namespace

void BaseModuleView::Setup(std::shared_ptr<Data::ModuleData> data,
                           std::shared_ptr<const Configs::ModuleDataConfig> config) {
    _data = std::move(data);
    _config = std::move(config);
    SetLevel();
    SetupView();
}

void BaseModuleView::SetLevel() {
    if (_data) SetLevelForce(_data->level);
}

void BaseModuleView::SetupView() {
    // Runs ahead of the config check, so a card without a config still gets its marker and outline
    // reset.
    SetSelectForMergeState(_data && _data->selectedForMerge);
    SetOutlineImageState(false);
    if (!_config) return;
    if (iconImage) iconImage->SetSprite(engine::SpriteLibrary::Get(_config->icon));
    if (typeImage) {
        typeImage->SetSprite(engine::SpriteLibrary::Get(_config->typeIcon));
        // A negative level counts as 0. A level past the last colour keeps the tint the image
        // already has: with 3 colours, level 3 changes nothing.
        const auto level = _data ? static_cast<size_t>(std::max(0, _data->level)) : 0u;
        if (level < _config->gradeColors.size()) typeImage->SetColor(_config->gradeColors[level]);
    }
}

void BaseModuleView::SetSelectForMergeState(bool state) {
    if (auto* marker = selectedForMergeRoot.Get()) marker->SetActive(state);
    if (raycastImage) raycastImage->SetRaycastTarget(!state);
}

void BaseModuleView::SetupIsEmpty(bool state) {
    SetShown(iconImage.Get(), !state);
    SetShown(levelView.Get(), !state);
    SetShown(typeImage.Get(), !state);
}

void BaseModuleView::SetLevelForce(int32_t level) {
    if (levelView) levelView->SetLevelView(level);
}

void BaseModuleView::Show() {
    if (viewRoot) viewRoot->GetGameObject()->SetActive(true);
}

void BaseModuleView::Hide() {
    if (viewRoot) viewRoot->GetGameObject()->SetActive(false);
}

void BaseModuleView::SetOutlineImageState(bool state) { SetShown(outlineImage.Get(), state); }

// Drops the pointers only; the images keep their last look until SetupIsEmpty hides them or
// another Setup repaints them.
void BaseModuleView::CleanData() {
    _data.reset();
    _config.reset();
}

}  // namespace Meta::Modules::View
