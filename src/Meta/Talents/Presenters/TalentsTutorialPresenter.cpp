/*
 * Passes the tutorial's requests on to parts of the talents window. The window's elements are held
 * by a handle that is resolved anew on each call, and then the handle of the wanted part is
 * resolved too. A missing link at either step gives null, an empty tween or no action, so callers
 * need no check before calling.
 */
#include "Meta/Talents/Presenters/TalentsTutorialPresenter.h"

#include "Meta/Talents/View/ButtonShine.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Talents/View/TalentsTutorialElements.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "UI/Animations/ScaleTween.h"

namespace Meta::Talents::Presenters {

// Null is accepted: the window presenter passes it when it has no window.
TalentsTutorialPresenter::TalentsTutorialPresenter(View::TalentsTutorialElements* elements) : _elements(elements) {}

View::TalentInfoPanel* TalentsTutorialPresenter::GetInfoPanel() const {
    auto* e = _elements.Get();
    return e ? e->InfoPanel.Get() : nullptr;
}

engine::ui::RectTransform* TalentsTutorialPresenter::GetInfoPanelHighlight() const {
    auto* e = _elements.Get();
    return e ? e->InfoPanelHighlight.Get() : nullptr;
}

View::TalentNode* TalentsTutorialPresenter::GetNode(const std::string& id) const {
    auto* e = _elements.Get();
    // Nodes is a pointer to a map and can be null, which counts the same as an unknown id.
    if (!e || !e->Nodes) return nullptr;
    const auto it = e->Nodes->find(id);
    return it == e->Nodes->end() ? nullptr : it->second;
}

engine::ui::RectTransform* TalentsTutorialPresenter::GetBuyButtonTutorialClickAnchor() const {
    auto* e = _elements.Get();
    return e ? e->BuyButtonAnchor.Get() : nullptr;
}

engine::ui::RectTransform* TalentsTutorialPresenter::GetExitButtonTutorialClickAnchor() const {
    auto* e = _elements.Get();
    return e ? e->ExitButtonAnchor.Get() : nullptr;
}

void TalentsTutorialPresenter::CenterOnNode(const std::string& id, engine::Vector2 offset) const {
    auto* e = _elements.Get();
    if (auto* view = e ? e->View.Get() : nullptr) view->CenterOnNode(id, offset);
}

tween::Tween TalentsTutorialPresenter::ZoomTalentsTree(float scale, float duration) const {
    auto* e = _elements.Get();
    auto* container = e ? e->TreeContainer.Get() : nullptr;
    // The caller gets a default-made tween here, so it must cope with one that has no target.
    if (!container) return {};
    return UI::Animations::ScaleTween::To(container->GetTransform(), scale, duration);
}

void TalentsTutorialPresenter::MakeScrollable(bool scrollable) const {
    auto* e = _elements.Get();
    if (auto* scroll = e ? e->Scroll.Get() : nullptr) {
        scroll->SetHorizontal(scrollable);
        scroll->SetVertical(scrollable);
        // Locking the axes comes with a stop, so that movement left over from a drag does not
        // carry on.
        if (!scrollable) scroll->StopMovement();
    }
}

void TalentsTutorialPresenter::MakeInteractable(bool interactable) const {
    auto* e = _elements.Get();
    if (auto* view = e ? e->View.Get() : nullptr) view->MakeInteractive(interactable);
}

void TalentsTutorialPresenter::MakeBuyButtonInteractable(bool interactable) const {
    // Goes through the info panel, not the view, so it acts on the buy button alone.
    if (auto* panel = GetInfoPanel()) panel->MakeBuyButtonInteractable(interactable);
}

void TalentsTutorialPresenter::PlayInfoPanelBuyButtonShine(bool play) const {
    auto* e = _elements.Get();
    if (auto* shine = e ? e->BuyButtonShine.Get() : nullptr) shine->Play(play);
}

}  // namespace Meta::Talents::Presenters
