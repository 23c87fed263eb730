#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>

namespace UI::Components {

/// One reward: its icon and "+amount", and the point flying rewards start from.
class RewardWidget : public engine::Component {
public:
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> label;
    engine::Handle<engine::Transform> startedPoint;

    engine::Transform* StartedPoint() const { return startedPoint.Get(); }

    void Draw(std::shared_ptr<engine::Sprite> rewardIcon, int32_t amount);
    /// Any reward record with an `icon` sprite and a whole `amount`.
    template <class TReward>
    requires requires(const TReward& r) {
        r.icon;
        r.amount;
    }
    void Draw(const TReward& reward) { Draw(reward.icon, static_cast<int32_t>(reward.amount)); }
};

}  // namespace UI::Components
