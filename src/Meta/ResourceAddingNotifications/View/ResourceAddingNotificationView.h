#pragma once

#include "Meta/ResourceAddingNotifications/View/IResourceAddingNotificationView.h"
#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Meta::ResourceAddingNotifications::View {

/// The pooled label of resources added on the map: it pops in, rises and fades out.
class ResourceAddingNotificationView : public Utils::Pools::PoolableObject, public IResourceAddingNotificationView {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::TextRenderer> countLabel;
    // Kept for the template's authoring; the view places itself at the given point.
    engine::Vector3 randomNearStartPositionFrom;
    engine::Vector3 randomNearStartPositionTo;
    float targetScaleValue = 1.f;
    float scaleValueDuration = 0.2f;
    float deltaMoveY = 2.f;
    float deltaMoveYDuration = 3.f;
    float fadeInAllDuration = 3.f;

    void Show(const std::string& iconSprite, const std::string& countText, engine::Vector2 startPosition,
              std::function<void(IResourceAddingNotificationView&)> onComplete) override;
    void Hide() override;

protected:
    void OnDestroy() override;

private:
    tween::Sequence _tween;
};

}  // namespace Meta::ResourceAddingNotifications::View
