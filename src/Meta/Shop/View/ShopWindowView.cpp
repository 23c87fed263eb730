/*
 * Runs the shop window from hidden to ready and passes calls on to its parts. Construct makes it
 * transparent, the first Update starts RebuildLayout, and two frames later the layout event is
 * raised and the window appears. The drawing and panel methods skip parts whose handles are empty.
 */
#include "Meta/Shop/View/ShopWindowView.h"

#include "Meta/Shop/Events/SettingsButtonEvent.h"
#include "Meta/Shop/View/ChestRollInfoPanel.h"
#include "Meta/Shop/View/OfferSection.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/CanvasGroup.h"

namespace Meta::Shop::View {

tasks::Task<void> ShopWindowView::Construct() {
    // Set before the base class gets to work, so the window is not seen before its layout is done.
    SetAlpha(0.f);
    co_await BaseWindow::Construct();
}

void ShopWindowView::SetAlpha(float alpha) {
    if (auto* group = CanvasGroup()) group->SetAlpha(alpha);
}

void ShopWindowView::Awake() {
    BaseWindow::Awake();
    // The stored id guards against subscribing twice.
    if (settingsButton && !_settingsListener)
        _settingsListener = settingsButton->OnClick().AddListener([this] {
            if (auto* root = rootUIElement.Get()) {
                Events::SettingsButtonEvent event;
                root->DispatchEvent(event);
            }
        });
}

void ShopWindowView::OnDestroy() {
    if (settingsButton && _settingsListener) settingsButton->OnClick().RemoveListener(_settingsListener);
    _settingsListener = 0;
}

void ShopWindowView::Update() {
    // The flag means that the first rebuild was started, not that it has finished: IsInitialized
    // turns true while the window is still transparent.
    if (!_initialized) {
        RebuildLayout().Forget();
        _initialized = true;
    }
    _onUpdate.Raise();
}

tasks::Task<void> ShopWindowView::RebuildLayout() { return RebuildLayout(engine::Handle<ShopWindowView>(this)); }

// Static with a handle: the window may be destroyed during either frame.
tasks::Task<void> ShopWindowView::RebuildLayout(engine::Handle<ShopWindowView> self) {
    // Switching the section off for one frame and on again makes the list lay itself out anew. A
    // section that is not Enabled stays off.
    if (auto* section = self ? self->offerSection.Get() : nullptr) section->GetGameObject()->SetActive(false);
    co_await tasks::NextFrame(tasks::FramePhase::Update);
    if (!self) co_return;
    if (auto* section = self->offerSection.Get(); section && section->Enabled())
        section->GetGameObject()->SetActive(true);
    co_await tasks::NextFrame(tasks::FramePhase::Update);
    if (!self) co_return;
    // Raised while the window is still transparent, so listeners can set the scroll position
    // unseen. A listener may also destroy the window, hence the check that follows.
    self->_onLayoutRebuilded.Raise();
    if (self) self->SetAlpha(1.f);
}

void ShopWindowView::MakeInteractive(bool state) {
    if (settingsButton) settingsButton->SetInteractable(state);
    if (exitButton) exitButton->SetInteractable(state);
    // The view is no IInteractable itself, so this reaches only what lies under it.
    for (auto* interactable :
         GetGameObject()->GetComponentsInChildren<UI::Components::DraggableViews::IInteractable>(true))
        interactable->MakeInteractive(state);
}

void ShopWindowView::SetVerticalNormalizedPosition(float position) {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(position);
}

void ShopWindowView::DrawSoftCurrency(double amount) {
    if (softWidget) softWidget->DrawCurrency(amount);
}

void ShopWindowView::DrawHardCurrency(double amount) {
    if (hardWidget) hardWidget->DrawCurrency(amount);
}

void ShopWindowView::ShowChestRollInfoPanel(const std::vector<Chests::Configs::ChestContentGroup>& content) {
    if (chestRollInfoPanel) chestRollInfoPanel->Show(content);
}

void ShopWindowView::HideChestRollInfoPanel() {
    if (chestRollInfoPanel) chestRollInfoPanel->Hide();
}

}  // namespace Meta::Shop::View
