/*
 * Gives the flying icon handles to its rect and image, plus a way to change its sprite, so one
 * pooled object can serve any currency.
 */
#pragma once

#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace engine {
struct Sprite;
}

namespace Game::FlyCoins::View {

/// One flying currency icon, pooled.
class FlyResourceView : public Utils::Pools::PoolableObject {
public:
    // Template set-up.
    engine::Handle<engine::ui::RectTransform> rectTransform;
    engine::Handle<engine::ui::Image> iconImage;

    engine::ui::RectTransform* RT() const { return rectTransform.Get(); }
    void SetupIcon(std::shared_ptr<engine::Sprite> sprite) {
        // If the image is gone or was never linked, the sprite is silently dropped.
        if (auto* image = iconImage.Get()) image->SetSprite(std::move(sprite));
    }
};

}  // namespace Game::FlyCoins::View
