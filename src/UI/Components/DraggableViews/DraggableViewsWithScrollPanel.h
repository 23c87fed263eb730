#pragma once

#include "UI/Components/DraggableViews/DraggableViewsPanel.h"

#include <memory>

namespace UI::Components::DraggableViews {

/// A panel whose list of cards grows and shrinks to the count wanted, inside a
/// scrolling area; cards come from a factory and are removed from the front.
template <class TDraggableViewFactory, class TDraggableViewPool, class TDraggableView, class TDraggableComponent>
class DraggableViewsWithScrollPanel : public DraggableViewsPanel<TDraggableView, TDraggableComponent> {
    using Base = DraggableViewsPanel<TDraggableView, TDraggableComponent>;

public:
    /// Where cards are created.
    engine::Handle<engine::Transform> root;

    void Initialize(std::shared_ptr<TDraggableViewFactory> factory,
                    std::shared_ptr<const IUiCameraProvider> uiCameraService) {
        _factory = std::move(factory);
        Base::Initialize(std::move(uiCameraService));
    }

    /// Makes Views hold `allCount` cards (negative counts as 0) and lays them out.
    void SetupViews(int allCount) {
        if (allCount < 0) allCount = 0;
        std::erase_if(this->Views, [](const auto& card) { return !card.Get(); });
        const int d = allCount - static_cast<int>(this->Views.size());
        for (int i = 0; i < d; ++i) AddView();
        for (int i = 0; i < -d; ++i) RemoveView();
        for (auto& card : this->Views)
            if (TDraggableView* view = card.Get()) {
                view->GetGameObject()->SetActive(false);
                this->Unsubscribe(view);
            }
        for (int i = 0; i < allCount; ++i) this->ShowAt(this->Views[static_cast<size_t>(i)].Get(), i);
    }

private:
    void AddView() {
        TDraggableView* view = _factory->CreateView();
        view->GetTransform()->SetParent(root.Get(), true);
        view->GetTransform()->SetLocalScale({1, 1, 1});
        view->GetTransform()->SetLocalPosition({0, 0, 0});
        this->Views.emplace_back(view);
    }

    void RemoveView() {
        TDraggableView* view = this->Views.front().Get();
        // A card going back to the pool must not stay the held one: its copy would
        // fly back to a card that is no longer there.
        if (view && view == this->CurrentDrag()) this->ForceResetButtonUi();
        this->Unsubscribe(view);
        this->Views.erase(this->Views.begin());
        if (view) _factory->ReturnViewToPool(view);
    }

    std::shared_ptr<TDraggableViewFactory> _factory;
};

}  // namespace UI::Components::DraggableViews
