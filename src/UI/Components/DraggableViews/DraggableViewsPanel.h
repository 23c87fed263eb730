#pragma once

#include "UI/Components/DraggableViews/IUiCameraProvider.h"

#include "platform/core/Event.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace UI::Components::DraggableViews {

/// Lays out cards, shows a copy of the dragged card under the finger, asks the
/// concrete panel whether the drop hit a target and otherwise flies the copy back.
/// One drag at a time: only the finger that started it moves or drops the copy, and
/// nothing new starts until the copy has landed or flown back.
template <class TDraggableView, class TDraggableComponent>
class DraggableViewsPanel : public engine::Component {
public:
    static constexpr float FlyBackDuration = 0.3f;

    std::vector<engine::Handle<TDraggableView>> Views;
    /// Its scale factor turns pointer pixels into canvas units.
    engine::Handle<engine::ui::Canvas> canvas;
    /// Shown under the finger while dragging.
    engine::Handle<TDraggableComponent> copyDraggingView;

    core::Event<TDraggableView*> OnClickView;
    core::Event<TDraggableView*> OnBeginDrag;
    core::Event<TDraggableView*> OnEndDrag;

    void Initialize(std::shared_ptr<const IUiCameraProvider> uiCameraService) {
        _uiCameraService = std::move(uiCameraService);
    }

    /// Lays out the cards already in Views, in order.
    void SetupViews() {
        for (auto& card : Views)
            if (TDraggableView* view = card.Get()) {
                view->GetGameObject()->SetActive(false);
                Unsubscribe(view);
            }
        for (size_t i = 0; i < Views.size(); ++i) ShowAt(Views[i].Get(), static_cast<int>(i));
    }

    /// Ends a drag at once: the card shows again and the copy goes, with no animation
    /// (a running fly-back is stopped).
    void ForceResetButtonUi() {
        if (!_currentDrag.Get() && !_dragging) return;
        _flyBack.Kill();
        _flyBack = {};
        if (TDraggableView* card = _currentDrag.Get()) Show(card);
        FinishDrag();
    }

    TDraggableView* CurrentDrag() const { return _currentDrag.Get(); }
    /// The copy is flying back to its card.
    bool IsFlyingBack() const { return _flyBack.IsActive(); }

protected:
    /// True when the drop landed on a valid target and has been handled.
    virtual bool TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results, TDraggableView* card) = 0;
    /// Fills and places the card for position `index`.
    virtual void SetupAndShowAtIndex(TDraggableView* card, int index) = 0;
    /// Makes the copy look like the dragged card.
    virtual void SetupAndShowAsCopy(TDraggableView* copy, TDraggableView* card) = 0;
    virtual void Hide(TDraggableView* card) = 0;
    virtual void Show(TDraggableView* card) = 0;

    void ShowAt(TDraggableView* view, int index) {
        if (!view) return;
        SetupAndShowAtIndex(view->View(), index);
        view->GetGameObject()->SetActive(true);
        Subscribe(view);
    }

    void Subscribe(TDraggableView* view) {
        auto* draggable = view->Draggable();
        if (!draggable) return;
        Unsubscribe(view);
        Link link{engine::Handle<TDraggableView>(view), {}};
        link.subscriptions.push_back(
            draggable->Drag.Subscribe([this](TDraggableView* card, engine::ui::RectTransform*,
                                             engine::ui::PointerEventData& e) { HandleDrag(card, e); }));
        link.subscriptions.push_back(draggable->BeginDrag.Subscribe(
            [this](TDraggableView* card, engine::ui::RectTransform* rect, engine::ui::PointerEventData& e) {
                HandleBeginDrag(card, rect, e);
            }));
        link.subscriptions.push_back(
            draggable->EndDrag.Subscribe([this](TDraggableView* card, engine::ui::RectTransform* rect,
                                                engine::ui::PointerEventData& e) { HandleEndDrag(card, rect, e); }));
        link.subscriptions.push_back(
            draggable->Click.Subscribe([this](TDraggableView* card, engine::ui::RectTransform*,
                                              engine::ui::PointerEventData&) { OnClickView.Raise(card); }));
        _links.push_back(std::move(link));
    }

    void Unsubscribe(TDraggableView* view) {
        std::erase_if(_links, [view](const Link& l) { return !l.card.Get() || l.card.Get() == view; });
    }

    void OnDestroy() override {
        _flyBack.Kill();
        _links.clear();
    }

private:
    struct Link {
        engine::Handle<TDraggableView> card;
        std::vector<core::Subscription> subscriptions;
    };

    engine::Vector2 ToCanvas(engine::Vector2 screen) const {
        const float scale = canvas ? canvas->ScaleFactor() : 1.f;
        return {screen.x / scale, screen.y / scale};
    }

    engine::ui::RectTransform* CopyRect() const {
        auto* copy = copyDraggingView.Get();
        return copy ? copy->RectTransform() : nullptr;
    }

    void SetCopyActive(bool active) {
        if (auto* copy = copyDraggingView.Get()) copy->GetGameObject()->SetActive(active);
    }

    bool IsDragOf(TDraggableView* card, const engine::ui::PointerEventData& e) const {
        return _dragging && card && _currentDrag.Get() == card && e.pointerId == _pointerId;
    }

    void HandleBeginDrag(TDraggableView* card, engine::ui::RectTransform*, engine::ui::PointerEventData& e) {
        if (_dragging && !_currentDrag.Get()) ForceResetButtonUi();  // the held card was destroyed
        if (_currentDrag.Get() || _dragging || !card) return;
        _currentDrag = card;
        _pointerId = e.pointerId;
        _dragging = true;
        if (auto* rect = CopyRect()) rect->SetAnchoredPosition(ToCanvas(e.position));
        if (auto* copy = copyDraggingView.Get()) SetupAndShowAsCopy(copy->View(), card);
        SetCopyActive(true);
        Hide(card->View());
        OnBeginDrag.Raise(card);
    }

    void HandleDrag(TDraggableView* card, engine::ui::PointerEventData& e) {
        if (!IsDragOf(card, e)) return;
        if (auto* rect = CopyRect()) rect->SetAnchoredPosition(ToCanvas(e.position));
    }

    void HandleEndDrag(TDraggableView* card, engine::ui::RectTransform* rect, engine::ui::PointerEventData& e) {
        if (!IsDragOf(card, e)) return;
        _dragging = false;  // the finger is up: from here only the drop or the fly-back remain
        std::vector<engine::ui::RaycastResult> results;
        engine::ui::EventSystem::RaycastAll(e, results);
        OnEndDrag.Raise(_currentDrag.Get());
        if (!_currentDrag.Get()) return;  // a listener reset the drag
        if (TryFindRaycast(results, card)) {
            SetCopyActive(false);
            _currentDrag = nullptr;
        }
        FlyBack(rect, FlyBackDuration);
    }

    void FlyBack(engine::ui::RectTransform* rect, float duration) {
        if (!_currentDrag.Get()) return;
        auto* copyRect = CopyRect();
        if (!rect || !copyRect) {
            ForceResetButtonUi();
            return;
        }
        const engine::Camera* camera = _uiCameraService ? _uiCameraService->GetCamera() : nullptr;
        const engine::Vector3 world = rect->GetTransform()->Position();
        engine::Vector2 screen;
        if (camera) {
            const engine::Vector3 p = camera->WorldToScreenPoint(world);
            screen = {p.x, p.y};
        } else if (canvas) {
            screen = canvas->WorldToScreenPoint(world);
        } else {
            screen = {world.x, world.y};
        }
        // The copy is placed in canvas units, so the card's screen point is scaled the same way.
        _flyBack = engine::ui::UiTweens::AnchorPos(copyRect, ToCanvas(screen), duration);
        _flyBack.OnComplete([this] {
            _flyBack = {};
            if (TDraggableView* dragged = _currentDrag.Get()) Show(dragged->View());
            FinishDrag();
        });
    }

    void FinishDrag() {
        SetCopyActive(false);
        _currentDrag = nullptr;
        _dragging = false;
    }

    std::shared_ptr<const IUiCameraProvider> _uiCameraService;
    engine::Handle<TDraggableView> _currentDrag;
    int _pointerId = 0;
    bool _dragging = false;  // between begin drag and end drag of the finger that holds the card
    tween::Tween _flyBack;
    std::vector<Link> _links;
};

}  // namespace UI::Components::DraggableViews
