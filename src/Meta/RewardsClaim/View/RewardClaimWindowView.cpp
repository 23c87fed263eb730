/*
 * Shows a list of modules as pooled cards and turns a tap on the backdrop into the close button's
 * event. SetFactories has to come before SetupModules, which matches the cards already held to the
 * new list: it drops destroyed ones, creates missing ones, returns surplus ones and fills the
 * rest. ReturnViews gives the cards back to the factory and empties the list.
 */
#include "Meta/RewardsClaim/View/RewardClaimWindowView.h"

#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "platform/engine/GameObject.h"

#include <utility>

namespace Meta::RewardsClaim::View {

void RewardClaimWindowView::SetFactories(
    std::shared_ptr<Modules::Factories::DraggableModulesViewFactory> modulesFactory) {
    _modulesFactory = std::move(modulesFactory);
    WireBackground();
}

void RewardClaimWindowView::SetupModules(const std::vector<Modules::Data::SetupModuleData>& modules) {
    const size_t n = modules.size();
    // The singular title also covers an empty list.
    if (auto* title = cardsText.Get()) title->SetText(n < 2 ? oneCardText : multipleCardText);
    // Destroyed cards go first, so the counts below cover live ones only and the last loop can use
    // its handles without a null test.
    std::erase_if(_modulesViews, [](const auto& card) { return !card.Get(); });
    if (_modulesViews.size() < n && _modulesFactory) {
        const size_t k = n - _modulesViews.size();
        const float s = k == 1 ? bigModuleSize : smallModuleSize;
        for (size_t i = 0; i < k; ++i) {
            Modules::View::DraggableModuleView* card = _modulesFactory->CreateView();
            // Creation stops at the first failure. The last loop is bounded by the cards held as
            // well as by n, so the remaining modules simply get no card.
            if (!card) break;
            card->GetTransform()->SetParent(root.Get(), false);
            card->GetTransform()->SetLocalScale({s, s, s});
            card->GetTransform()->SetLocalPosition({0, 0, 0});
            _modulesViews.emplace_back(card);
        }
    }
    // Surplus cards leave from the front: going from five to three returns the first two. Their
    // scale goes back to 1 first, so the pool does not receive enlarged cards.
    while (_modulesViews.size() > n) {
        Modules::View::DraggableModuleView* card = _modulesViews.front().Get();
        _modulesViews.erase(_modulesViews.begin());
        if (!card) continue;
        card->GetTransform()->SetLocalScale({1, 1, 1});
        if (_modulesFactory) _modulesFactory->ReturnViewToPool(card);
    }
    for (auto& card : _modulesViews)
        if (card.Get()) card->GetGameObject()->SetActive(false);
    for (size_t i = 0; i < n && i < _modulesViews.size(); ++i) {
        Modules::View::DraggableModuleView* card = _modulesViews[i].Get();
        card->GetGameObject()->SetActive(true);
        if (auto* view = card->BaseView()) {
            view->Setup(modules[i].data, modules[i].config);
            view->Show();
            view->SetOutlineImageState(true);
        }
    }
}

void RewardClaimWindowView::ReturnViews() {
    for (auto& handle : _modulesViews) {
        Modules::View::DraggableModuleView* card = handle.Get();
        if (!card) continue;
        card->GetTransform()->SetLocalScale({1, 1, 1});
        if (_modulesFactory) _modulesFactory->ReturnViewToPool(card);
    }
    _modulesViews.clear();
}

void RewardClaimWindowView::Start() { WireBackground(); }

void RewardClaimWindowView::WireBackground() {
    // Reached from both SetFactories and Start. The flag keeps the listener from being added
    // twice, and a missing button leaves it unset, so a later call can try again.
    if (_bgWired) return;
    if (auto* bg = closeBgWindowButton.Get()) {
        _bgListener = bg->OnClick().AddListener([this] {
            if (auto* close = closeWindowButton.Get())
                close->DispatchEvent(UI::Components::Events::CloseWindowButtonEvent{});
        });
        _bgWired = true;
    }
}

void RewardClaimWindowView::OnDestroy() {
    // The listener captures this view, so it must not outlive it on a button that still exists.
    if (auto* bg = closeBgWindowButton.Get(); bg && _bgWired) bg->OnClick().RemoveListener(_bgListener);
}

}  // namespace Meta::RewardsClaim::View
