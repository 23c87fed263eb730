/*
 * Pairs a level result with the sprite and title the result screen uses for it.
 */
#pragma once

#include "Game/LevelCompletion/LevelResult.h"
#include "Game/ResultScreen/Configs/ResultScreenData.h"

namespace Game::ResultScreen::Configs {

struct ResultIconInfo {
    LevelCompletion::LevelResult levelResult = LevelCompletion::LevelResult::None;
    ResultScreenData data;
};

}  // namespace Game::ResultScreen::Configs
