#pragma once

#include <string>

namespace Game::ResultScreen::Configs {

/// The picture and title of one way a run ends.
struct ResultScreenData {
    std::string droneSprite;  // sprite name
    std::string resultTitle;
};

}  // namespace Game::ResultScreen::Configs
