#pragma once

#include "UI/Notifications/RisingNotificationView.h"
#include "platform/math/Vector3.h"

#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace Meta::IdleResourceMining::View {

/// The rising icon and amount of one mined item on the global map.
class IdleResourceMiningResultNotificationView : public UI::Notifications::RisingNotificationView {
public:
    /// Placed at `startPosition` (local to its parent) plus a random point of its box.
    void Show(std::shared_ptr<engine::Sprite> icon, double count, engine::Vector3 startPosition,
              std::function<void(IdleResourceMiningResultNotificationView*)> onComplete);
};

}  // namespace Meta::IdleResourceMining::View
