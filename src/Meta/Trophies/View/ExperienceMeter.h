#pragma once

#include "Meta/Trophies/View/ExperienceLevel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Meta::Trophies::View {

/// The experience of the current level, its bar, and the current and next levels.
class ExperienceMeter : public engine::Component {
public:
    // Template set-up.
    engine::Handle<engine::ui::Image> progressBar;
    engine::Handle<ExperienceLevel> currentLevel;
    engine::Handle<ExperienceLevel> nextLevel;
    engine::Handle<engine::ui::Text> experience;

    void SetExperience(int32_t value);
    void SetProgress(float progress);
    void SetCurrentLevel(int32_t level);
    void SetCurrentExperience(int32_t value);
    void SetNextLevel(int32_t level);
    void SetNextExperience(int32_t value);
};

}  // namespace Meta::Trophies::View
