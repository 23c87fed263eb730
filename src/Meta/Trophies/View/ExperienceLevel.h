#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Meta::Trophies::View {

/// A level's number and the experience that completes it, on the trophy meter.
class ExperienceLevel : public engine::Component {
public:
    // Template set-up.
    engine::Handle<engine::ui::Text> level;
    engine::Handle<engine::ui::Text> experience;

    void SetLevel(int32_t value);
    void SetExperience(int32_t value);
};

}  // namespace Meta::Trophies::View
