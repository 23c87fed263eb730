/*
 * Passes a slot's button clicks on with the slot itself as argument and hands module data to the
 * view inside it.
 */
#include "Meta/Modules/View/ModuleSlot.h"

#include <utility>

namespace Meta::Modules::View {

void ModuleSlot::Wire() {
    if (_wired) return;
    _wired = true;
    if (auto* b = button.Get()) _click = b->OnClick().AddListener([this] { OnClick.Raise(this); });
    // Fill the slot only after Wire, or this line empties it again; a second Wire returns early
    // and leaves the content alone.
    if (auto* view = moduleView.Get()) view->SetupIsEmpty(true);
}

void ModuleSlot::Start() { Wire(); }

void ModuleSlot::OnDestroy() {
    if (auto* b = button.Get(); b && _wired) b->OnClick().RemoveListener(_click);
}

void ModuleSlot::MakeInteractive(bool state) {
    if (auto* b = button.Get()) b->SetInteractable(state);
}

void ModuleSlot::Setup(std::shared_ptr<Data::ModuleData> data,
                       std::shared_ptr<const Configs::ModuleDataConfig> config) {
    if (auto* view = moduleView.Get()) view->Setup(std::move(data), std::move(config));
}

void ModuleSlot::SetupIsEmpty(bool state) {
    if (auto* view = moduleView.Get()) view->SetupIsEmpty(state);
}

}  // namespace Meta::Modules::View
