#pragma once

#include "platform/engine/Sprite.h"

#include <memory>
#include <string>

namespace UI::IconsConverter::Data {

/// One icon of the inline sprite set: its index as written inside the tag, and the sprite.
struct IconTextData {
    std::string indexText;
    std::shared_ptr<engine::Sprite> icon;
};

}  // namespace UI::IconsConverter::Data
