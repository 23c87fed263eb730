#pragma once

#include "Game/Vibrations/Configs/HapticSetting.h"

namespace Game::Vibrations::Configs {

/// Haptics of a block's damage and destruction, per platform.
class VibrationConfig {
public:
    HapticSetting damageAndroid;
    HapticSetting destroyAndroid;
    HapticSetting damageIos;
    HapticSetting destroyIos;
};

}  // namespace Game::Vibrations::Configs
