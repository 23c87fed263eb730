/*
 * Keeps the handles, sprites, colours and formats that Setup draws from. They are public so that
 * the code building the card can fill them in; Setup skips null handles, so a card may leave parts
 * out.
 */
#pragma once

#include "Meta/Missions/Data/MissionsViewData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Missions::View {

/// A card whose reward is still to take: name, rewards, progress and the claim button.
class MissionInProgressView final : public engine::Component {
public:
    engine::Handle<engine::ui::Text> nameLabel;
    engine::Handle<engine::ui::Image> backgroundImage;
    // The interactable sprite of each pair is used once the target is reached, the other one
    // before that.
    std::shared_ptr<engine::Sprite> backgroundInteractableSprite;
    std::shared_ptr<engine::Sprite> backgroundNotInteractableSprite;
    std::string rewardFormat = "{0}";
    /// Parallel lists: slot i is label i with icon i.
    std::vector<engine::Handle<engine::ui::Text>> rewardLabels;
    // May be shorter than rewardLabels: a slot without an icon entry still shows its amount.
    std::vector<engine::Handle<engine::ui::Image>> rewardIcons;
    engine::Handle<engine::ui::Button> rewardButton;
    engine::Handle<engine::ui::Image> rewardButtonImage;
    std::shared_ptr<engine::Sprite> rewardButtonInteractableSprite;
    std::shared_ptr<engine::Sprite> rewardButtonNotInteractableSprite;
    engine::Handle<engine::ui::Text> rewardButtonLabel;
    engine::Color rewardButtonLabelInteractableColor = engine::Color::White();
    engine::Color rewardButtonLabelNotInteractableColor = engine::Color::White();
    // Its x scale is set to the progress, so it should be laid out at full width with its pivot on
    // the left edge.
    engine::Handle<engine::ui::Image> progressImage;
    engine::Handle<engine::ui::Text> progressLabel;
    std::string progressFormat = "{0}/{1}";

    void Setup(const Data::MissionsViewData& data);
};

}  // namespace Meta::Missions::View
