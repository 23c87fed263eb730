/*
 * Carries out the steps a shop tutorial asks for on the window and the model it was given.
 * Scrolling, card lookup and interactivity go through the view's tutorial elements, and each of
 * them copes with those being absent. The chest modes are written to the model's chest data
 * instead, and the free-opening switch then makes the chest section update itself.
 */
#include "Meta/Shop/Presenters/ShopTutorialPresenter.h"

#include "Meta/Shop/Models/ChestSectionModel.h"
#include "Meta/Shop/Models/ShopWindowModel.h"
#include "Meta/Shop/Presenters/ChestSectionPresenter.h"
#include "Meta/Shop/View/ChestCard.h"
#include "Meta/Shop/View/ChestSection.h"
#include "Meta/Shop/View/ShopTutorialElements.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRunner.h"

#include <utility>

namespace Meta::Shop::Presenters {

ShopTutorialPresenter::ShopTutorialPresenter(View::ShopWindowView& view, std::shared_ptr<Models::ShopWindowModel> model,
                                             std::shared_ptr<ChestSectionPresenter> chestSection)
    : _view(view), _model(std::move(model)), _chestSection(std::move(chestSection)) {}

void ShopTutorialPresenter::ScrollTo(float value, float duration) {
    auto* elements = _view.Tutorial();
    auto* scroll = elements ? elements->Scroll.Get() : nullptr;
    if (!scroll) return;
    // 1 is the top, so ScrollTo(0.25, 2) runs from 1 down to 0.25 in two seconds, wherever the
    // player had left the list.
    scroll->SetVerticalNormalizedPosition(1.f);
    // The tween outlives this call, so its callbacks hold a handle they can test instead of a raw
    // pointer to a scroll view that may be destroyed meanwhile.
    engine::Handle<engine::ui::ScrollRect> target(scroll);
    auto t = tween::TweenRunner::Current().To<float>(
        [target] { return target ? target->VerticalNormalizedPosition() : 0.f; },
        [target](float v) {
            if (target) target->SetVerticalNormalizedPosition(v);
        },
        value, duration);
    t.SetLink([target] { return target.Get() != nullptr; });
}

View::ChestCard* ShopTutorialPresenter::GetChestCard(const std::string& chestId) const {
    auto* elements = _view.Tutorial();
    auto* section = elements ? elements->ChestSection.Get() : nullptr;
    if (!section) return nullptr;
    for (const auto& card : section->Chests)
        if (card && card->Id() == chestId) return card.Get();
    return nullptr;
}

void ShopTutorialPresenter::MakeInteractable(bool state) {
    _view.MakeInteractive(state);
    if (auto* elements = _view.Tutorial())
        if (auto* scroll = elements->Scroll.Get()) scroll->SetEnabled(state);
}

void ShopTutorialPresenter::UseFreeChestOpeningMode(bool state) {
    _model->Chests->SetFreeOpeningMode(state);
    // Must follow the model change, as the section's update is what picks up the new mode.
    if (_chestSection) _chestSection->ForceUpdate();
}

void ShopTutorialPresenter::UseConcreteModuleChestDropMode(const std::string& moduleId) {
    _model->Chests->SetConcreteModuleChestDropMode(true, moduleId);
}

void ShopTutorialPresenter::UseDefaultChestDrop() {
    _model->Chests->SetConcreteModuleChestDropMode(false, "");
    UseFreeChestOpeningMode(false);
}

}  // namespace Meta::Shop::Presenters
