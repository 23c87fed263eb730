#pragma once

#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace UI::Notifications {

/// A pooled world-space label on the global map: an icon and an amount that pop in,
/// rise and fade out together, then report that they are done.
class RisingNotificationView : public Utils::Pools::PoolableObject {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::TextRenderer> countLabel;
    /// A box around the start that a view may place itself in.
    engine::Vector3 randomNearStartPositionFrom;
    engine::Vector3 randomNearStartPositionTo;
    float targetScaleValue = 1.f;
    float scaleValueDuration = 0.2f;
    float deltaMoveY = 2.f;
    float deltaMoveYDuration = 3.f;
    float fadeInAllDuration = 3.f;

    void Hide();

    /// A template's parts: the icon on `root`, drawn over the planets, the amount beside
    /// it, and the view.
    template <class TView>
    static TView* Build(engine::GameObject& root) {
        auto* view = root.AddComponent<TView>();
        view->spriteRenderer = root.AddComponent<engine::SpriteRenderer>();
        view->spriteRenderer->SetSortingOrder(IconSortingOrder);
        view->countLabel = CreateLabel(root);
        return view;
    }

protected:
    /// Restarts the animation where the view stands now. `onComplete` runs once when it
    /// ends, never after the view was destroyed (its scene unloaded).
    void Play(std::shared_ptr<engine::Sprite> icon, const std::string& countText, std::function<void()> onComplete);
    void OnDestroy() override;

private:
    static constexpr int IconSortingOrder = 5;
    static engine::TextRenderer* CreateLabel(engine::GameObject& root);

    tween::Sequence _tween;
};

}  // namespace UI::Notifications
