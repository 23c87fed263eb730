#pragma once

#include "Game/ResultScreen/View/BaseResultScreenView.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace engine {
struct Sprite;
class Transform;
}  // namespace engine

namespace Game::ResultScreen::View {

/// One reward of the run (the coins): an icon the coins fly from, and the amount.
class ResultScreenRewardView : public BaseResultScreenView {
public:
    // Template set-up.
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> valueText;

    engine::Transform* IconTransform() const;
    void SetBaseInfo(std::shared_ptr<engine::Sprite> sprite);
    /// Shown at the nearest whole number (halves to even), abbreviated.
    void UpdateRewardValue(double value);
};

}  // namespace Game::ResultScreen::View
