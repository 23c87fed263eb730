/*
 * Declares the link between one star's button and the stars manager, which listens to the three
 * events and calls back to change the sprite and scale. Whoever builds the star fills in the two
 * handles.
 */
#pragma once

#include "RateUs/View/RateUsButton.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RateUs::View {

/// One star of the rating row: forwards its button's pointer events with its index.
class RateUsStarButtonView final : public engine::Component {
public:
    engine::Handle<RateUsButton> starButton;
    engine::Handle<engine::ui::Image> starImage;
    // Counted from zero and set by the manager, so index 0 means one star.
    int32_t buttonIndex = 0;

    core::Event<int32_t>& OnButtonEnter() { return _onButtonEnter; }
    core::Event<int32_t>& OnButtonDown() { return _onButtonDown; }
    // Carries no index, since a release ends the press on whichever star it happens.
    core::Event<>& OnButtonUp() { return _onButtonUp; }

    void Initialize();
    void Dispose();
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    engine::Transform* StarTransform() const;

private:
    core::Event<int32_t> _onButtonEnter;
    core::Event<int32_t> _onButtonDown;
    core::Event<> _onButtonUp;
    std::vector<core::Subscription> _buttonSubscriptions;
};

}  // namespace RateUs::View
