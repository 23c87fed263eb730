#pragma once

#include "Game/ResultScreen/View/BaseResultScreenView.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace Game::ResultScreen::View {

/// One gathered resource: its icon, name and amount.
class ResultScreenResourceView : public BaseResultScreenView {
public:
    // Template set-up.
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> valueText;
    engine::Handle<engine::ui::Text> nameText;
    engine::Color normalColorText = engine::Color::White();
    engine::Color coreColorText = engine::Color::White();

    /// Both texts take the core's colour for the core resource.
    void SetBaseInfo(std::shared_ptr<engine::Sprite> sprite, const std::string& name, bool isCore);
    /// Shown abbreviated.
    void UpdateResourceValue(double value);
};

}  // namespace Game::ResultScreen::View
