#pragma once

#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace Meta::IdleResourceMining::View {

/// The rising icon and amount of one mined item on the global map: it pops in, rises
/// and fades out, then reports that it is done.
class IdleResourceMiningResultNotificationView : public Utils::Pools::PoolableObject {
public:
    engine::Handle<engine::SpriteRenderer> iconRenderer;
    engine::Handle<engine::TextRenderer> countLabel;
    engine::Vector3 randomNearStartPositionFrom;
    engine::Vector3 randomNearStartPositionTo;
    float targetScaleValue = 1.f;
    float scaleValueDuration = 0.2f;
    float deltaMoveY = 2.f;
    float deltaMoveYDuration = 3.f;
    float fadeInAllDuration = 3.f;

    /// Placed at `startPosition` (local to its parent) plus a random point of its box.
    void Show(std::shared_ptr<engine::Sprite> icon, double count, engine::Vector3 startPosition,
              std::function<void(IdleResourceMiningResultNotificationView*)> onComplete);
    void Hide();

protected:
    void OnDestroy() override;

private:
    tween::Sequence _sequence;
};

}  // namespace Meta::IdleResourceMining::View
