/*
 * Declares a component that shows a rank through two UI handles. The template sets the handles,
 * and the setters then change what they point to without knowing about ranks.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Meta::Ranks::View {

/// The rank's icon and title.
class RankWidget : public engine::Component {
public:
    // Template set-up.
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> title;

    void SetTitle(const std::string& text);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace Meta::Ranks::View
