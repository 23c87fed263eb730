#pragma once

#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

#include <string>

namespace engine::ui {
class RectTransform;
}

namespace Meta::Talents::View {
class TalentsTutorialElements;
class TalentInfoPanel;
class TalentNode;
}  // namespace Meta::Talents::View

namespace Meta::Talents::Presenters {

/// The talents window's hooks for the tutorial: what to point at, and what to zoom,
/// centre, lock or make shine. Every call on a window that is gone does nothing.
class TalentsTutorialPresenter {
public:
    explicit TalentsTutorialPresenter(View::TalentsTutorialElements* elements);

    View::TalentInfoPanel* GetInfoPanel() const;
    engine::ui::RectTransform* GetInfoPanelHighlight() const;
    /// Nothing for an id without a node.
    View::TalentNode* GetNode(const std::string& id) const;
    engine::ui::RectTransform* GetBuyButtonTutorialClickAnchor() const;
    engine::ui::RectTransform* GetExitButtonTutorialClickAnchor() const;
    void CenterOnNode(const std::string& id, engine::Vector2 offset) const;
    /// Tweens the board's uniform scale to `scale` over `duration` seconds.
    tween::Tween ZoomTalentsTree(float scale, float duration) const;
    void MakeScrollable(bool scrollable) const;
    void MakeInteractable(bool interactable) const;
    void MakeBuyButtonInteractable(bool interactable) const;
    void PlayInfoPanelBuyButtonShine(bool play) const;

private:
    engine::Handle<View::TalentsTutorialElements> _elements;
};

}  // namespace Meta::Talents::Presenters
