#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/ui/Image.h"

namespace Game::ScreenEffects::View {

/// The HUD's full-screen flash. Its shader takes "_AspectRatio", "_Center", "_Radius"
/// and "_Alpha"; the core's destruction drives them.
class FlashScreenEffect final : public engine::Component {
public:
    std::shared_ptr<engine::Material> flashScreenMaterial;
    engine::Handle<engine::ui::Image> flashImage;

    const std::shared_ptr<engine::Material>& FlashScreenMaterial() const { return flashScreenMaterial; }
    engine::ui::Image* FlashImage() const { return flashImage.Get(); }
};

}  // namespace Game::ScreenEffects::View
