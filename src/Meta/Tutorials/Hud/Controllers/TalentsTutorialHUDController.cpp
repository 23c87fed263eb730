/*
 * Lets tutorial steps drive the talents window without holding on to it. The forwarding calls ask
 * the windows keeper afresh for the window's presenter, take the tutorial part from it and pass
 * the request on. With no presenter the commands do nothing, and the getters answer null or an
 * empty tween. Parts for the hand or the shade come back as an anchor or a highlight area on the
 * part. The on-screen check takes another way and looks for the view itself under the windows
 * container.
 */
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"

#include "Meta/Talents/Presenters/TalentsTutorialPresenter.h"
#include "Meta/Talents/Presenters/TalentsWindowPresenter.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "Meta/Tutorials/Hud/Controllers/TutorialHudParts.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Controllers {

// The container may be null, and IsTalentsWindowOnScreen then answers false; the other calls need
// just the keeper.
TalentsTutorialHUDController::TalentsTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper,
                                                           std::shared_ptr<Windows::WindowsContainer> windowsContainer)
    : _keeper(std::move(keeper)), _windowsContainer(std::move(windowsContainer)) {
    if (!_keeper) throw std::invalid_argument("TalentsTutorialHUDController needs the windows keeper");
}

// Points into the presenter without keeping it alive, since the local shared_ptr is released on
// return. Use the result within the call that asked for it and don't store it.
Talents::Presenters::TalentsTutorialPresenter* TalentsTutorialHUDController::Tutorial() const {
    std::shared_ptr<Talents::Presenters::TalentsWindowPresenter> presenter;
    return _keeper->TryGetPresenter(presenter) ? &presenter->Tutorial() : nullptr;
}

void TalentsTutorialHUDController::CenterOnTalentsNode(const std::string& talentId, engine::Vector2 offset) const {
    if (auto* tutorial = Tutorial()) tutorial->CenterOnNode(talentId, offset);
}

tween::Tween TalentsTutorialHUDController::ZoomTalentsTree(float scale, float duration) const {
    auto* tutorial = Tutorial();
    return tutorial ? tutorial->ZoomTalentsTree(scale, duration) : tween::Tween{};
}

Talents::View::TalentNode* TalentsTutorialHUDController::GetNode(const std::string& id) const {
    auto* tutorial = Tutorial();
    return tutorial ? tutorial->GetNode(id) : nullptr;
}

Talents::View::TalentInfoPanel* TalentsTutorialHUDController::GetInfoPanel() const {
    auto* tutorial = Tutorial();
    return tutorial ? tutorial->GetInfoPanel() : nullptr;
}

// Not a plain read: AreaOn puts a highlight area on the part if it has none yet.
View::TutorialHighlightArea* TalentsTutorialHUDController::GetInfoPanelHighlight() const {
    auto* tutorial = Tutorial();
    return tutorial ? AreaOn(tutorial->GetInfoPanelHighlight()) : nullptr;
}

// Null also when the window is open but the button's part is missing or being destroyed, because
// AnchorOn passes that on as null.
View::ITutorialClickAnchor* TalentsTutorialHUDController::GetInfoPanelBuyButtonTutorialClickAnchor() const {
    auto* tutorial = Tutorial();
    return tutorial ? AnchorOn(tutorial->GetBuyButtonTutorialClickAnchor()) : nullptr;
}

void TalentsTutorialHUDController::MakeInteractable(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractable(state);
}

void TalentsTutorialHUDController::MakeBuyButtonInteractable(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeBuyButtonInteractable(state);
}

void TalentsTutorialHUDController::MakeScrollable(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeScrollable(state);
}

void TalentsTutorialHUDController::PlayInfoPanelBuyButtonShine(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->PlayInfoPanelBuyButtonShine(state);
}

View::ITutorialClickAnchor* TalentsTutorialHUDController::GetExitButtonTutorialClickAnchor() const {
    auto* tutorial = Tutorial();
    return tutorial ? AnchorOn(tutorial->GetExitButtonTutorialClickAnchor()) : nullptr;
}

bool TalentsTutorialHUDController::IsTalentsWindowOnScreen() const {
    if (!_windowsContainer) return false;
    const engine::GameObject* root = _windowsContainer->GetGameObject();
    // A root already being destroyed counts as off screen, even while the view is still among its
    // children.
    return root && !root->IsDestroying() && root->GetComponentInChildren<Talents::View::TalentsWindowView>(false);
}

}  // namespace Meta::Tutorials::Hud::Controllers
