#pragma once

#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "Meta/Modules/Data/ModuleData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>

namespace Meta::Modules::View {

/// One level row of the module info panel: reached levels look unlocked.
class ModuleLevelInfoView : public engine::Component {
public:
    engine::Handle<engine::ui::Image> stateImage;
    std::shared_ptr<engine::Sprite> lockedSprite;
    std::shared_ptr<engine::Sprite> unlockedSprite;
    engine::Color lockedTextColor = engine::Color(1.f, 1.f, 1.f, 0.45f);
    engine::Color unlockedTextColor = engine::Color::White();
    engine::Handle<engine::ui::Text> levelDataText;

    /// Hidden when the type has no level `index`.
    void Setup(const Data::ModuleData& data, const Configs::ModuleDataConfig& config, int32_t index);
};

}  // namespace Meta::Modules::View
